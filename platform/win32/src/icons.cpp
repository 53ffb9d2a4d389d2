#include <resource_section.h>
#include <windows.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <sim/windows.h>

#include "win32_internal.h"

namespace qrxplat {

namespace {

struct Icon {
    const wchar_t* module;
    unsigned id;
    std::vector<int> sizes;
};

// Shared, like LoadIcon's: one icon per module and id, kept until this library unloads.
std::map<std::pair<void*, unsigned>, std::unique_ptr<Icon>>& icons() {
    static std::map<std::pair<void*, unsigned>, std::unique_ptr<Icon>> table;
    return table;
}

}  // namespace

bool iconInfo(HICON icon, IconInfo* info) {
    for (auto& entry : icons())
        if (reinterpret_cast<HICON>(entry.second.get()) == icon) {
            if (info)
                *info = {entry.second->module, entry.second->id, entry.second->sizes};
            return true;
        }
    return false;
}

}  // namespace qrxplat

HICON LoadIconW(HINSTANCE module, LPCWSTR name) {
    // Only ids (MAKEINTRESOURCEW) are used; a name that is a text is not found.
    auto id = reinterpret_cast<ULONG_PTR>(name);
    if (!module || id == 0 || id > 0xFFFF)
        return nullptr;
    qrxres::BinaryResource const* group =
        qrxres::findBinary(module, L"ICON", static_cast<unsigned>(id));
    if (!group || group->size < 6)
        return nullptr;
    // An .ico file: a 6-byte header with the image count, then 16 bytes per image.
    size_t count = group->data[4] | (group->data[5] << 8);
    if (count == 0 || group->size < 6 + 16 * count)
        return nullptr;
    auto key = std::make_pair(static_cast<void*>(module), static_cast<unsigned>(id));
    auto& slot = qrxplat::icons()[key];
    if (!slot) {
        slot = std::make_unique<qrxplat::Icon>();
        slot->module = qrxres::moduleName(module);
        slot->id = static_cast<unsigned>(id);
        for (size_t i = 0; i < count; ++i) {
            int w = group->data[6 + 16 * i];
            slot->sizes.push_back(w == 0 ? 256 : w);
        }
    }
    return reinterpret_cast<HICON>(slot.get());
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (!moduleName || !qrxres::isLoaded(moduleName))
        return nullptr;
    return static_cast<HMODULE>(qrxres::moduleHandle(moduleName));
}

namespace sim {

HMODULE moduleHandle(const wchar_t* module) {
    return static_cast<HMODULE>(qrxres::moduleHandle(module));
}

}  // namespace sim
