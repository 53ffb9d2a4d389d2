#include <resource_section.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <vector>

namespace qrxres {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<StringTable const*> tables;  // the most recently loaded first
};

// Made on first use and freed when this library unloads: after every table that registered
// from this process's libraries, which finished constructing later and so are destroyed
// first, whether at exit or at dlclose.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void registerTable(StringTable const* table) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.tables.insert(r.tables.begin(), table);
}

void unregisterTable(StringTable const* table) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.tables.erase(std::remove(r.tables.begin(), r.tables.end(), table), r.tables.end());
}

const wchar_t* findString(const wchar_t* module, unsigned language, unsigned id) {
    if (!module)
        return nullptr;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (StringTable const* t : r.tables) {
        if (_wcsicmp(t->module, module) != 0)
            continue;  // module names ignore case
        for (size_t i = 0; i < t->count; ++i)
            if (t->entries[i].language == language && t->entries[i].id == id)
                return t->entries[i].text;
        return nullptr;  // the module is found; it has no such string
    }
    return nullptr;
}

}  // namespace qrxres
