#pragma once

// The string tables that a library carries (its resource section). Each library's tables are
// compiled into it from its resource script and registered under its file name when it loads.

#include <cstddef>

#define RESOURCE_API __attribute__((visibility("default")))

namespace qrxres {

struct StringEntry {
    unsigned language;  // LANGID, e.g. 1033
    unsigned id;
    const wchar_t* text;
};

struct StringTable {
    const wchar_t* module;  // the library's file name, e.g. "featurebrowser.dll"
    const StringEntry* entries;
    size_t count;
};

RESOURCE_API void registerTable(StringTable const* table);
RESOURCE_API void unregisterTable(StringTable const* table);
// The text of `id` in `language` of the module, or null when there is none.
RESOURCE_API const wchar_t* findString(const wchar_t* module, unsigned language, unsigned id);

}  // namespace qrxres
