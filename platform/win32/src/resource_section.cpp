#include <resource_section.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qrxres {

namespace {

// A module handle points at one of these; it is never freed, so a handle stays valid (and
// means the same library) after the library unloads and loads again.
struct Module {
    std::wstring name;
};

struct Registry {
    std::mutex mutex;
    std::vector<StringTable const*> tables;  // the most recently loaded first
    std::vector<std::unique_ptr<Module>> modules;
};

// Made on first use and freed when this library unloads: after every table that registered
// from this process's libraries, which finished constructing later and so are destroyed
// first, whether at exit or at dlclose.
Registry& registry() {
    static Registry r;
    return r;
}

StringTable const* tableOf(Registry& r, const wchar_t* module) {
    if (!module)
        return nullptr;
    for (StringTable const* t : r.tables)
        if (_wcsicmp(t->module, module) == 0)  // module names ignore case
            return t;
    return nullptr;
}

Module* moduleLocked(Registry& r, const wchar_t* name) {
    for (auto& m : r.modules)
        if (_wcsicmp(m->name.c_str(), name) == 0)
            return m.get();
    r.modules.push_back(std::make_unique<Module>(Module{name}));
    return r.modules.back().get();
}

const wchar_t* nameLocked(Registry& r, void* handle) {
    for (auto& m : r.modules)
        if (m.get() == handle)
            return m->name.c_str();
    return nullptr;
}

DialogTemplate const* dialogIn(StringTable const* t, unsigned id) {
    if (!t)
        return nullptr;
    for (size_t i = 0; i < t->dialogCount; ++i)
        if (t->dialogs[i].id == id)
            return &t->dialogs[i];
    return nullptr;
}

}  // namespace

void registerTable(StringTable const* table) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.tables.insert(r.tables.begin(), table);
    moduleLocked(r, table->module);
}

void unregisterTable(StringTable const* table) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.tables.erase(std::remove(r.tables.begin(), r.tables.end(), table), r.tables.end());
}

const wchar_t* findString(const wchar_t* module, unsigned language, unsigned id) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    StringTable const* t = tableOf(r, module);
    if (!t)
        return nullptr;
    for (size_t i = 0; i < t->count; ++i)
        if (t->entries[i].language == language && t->entries[i].id == id)
            return t->entries[i].text;
    return nullptr;  // the module is found; it has no such string
}

void* moduleHandle(const wchar_t* module) {
    if (!module)
        return nullptr;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return moduleLocked(r, module);
}

bool isLoaded(const wchar_t* module) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return tableOf(r, module) != nullptr;
}

const wchar_t* moduleName(void* handle) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return nameLocked(r, handle);
}

DialogTemplate const* findDialog(void* module, unsigned id) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const wchar_t* name = nameLocked(r, module);
    return name ? dialogIn(tableOf(r, name), id) : nullptr;
}

DialogTemplate const* findDialogAnywhere(void* module, unsigned id) {
    if (DialogTemplate const* d = findDialog(module, id))
        return d;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (StringTable const* t : r.tables)
        if (DialogTemplate const* d = dialogIn(t, id))
            return d;
    return nullptr;
}

BinaryResource const* findBinary(void* module, const wchar_t* type, unsigned id) {
    if (!type)
        return nullptr;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const wchar_t* name = nameLocked(r, module);
    StringTable const* t = name ? tableOf(r, name) : nullptr;
    if (!t)
        return nullptr;
    for (size_t i = 0; i < t->binaryCount; ++i)
        if (t->binaries[i].id == id && _wcsicmp(t->binaries[i].type, type) == 0)
            return &t->binaries[i];
    return nullptr;
}

}  // namespace qrxres
