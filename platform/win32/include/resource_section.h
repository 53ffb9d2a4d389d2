#pragma once

// The resources that a library carries (its resource section): string tables, dialog
// templates, icon groups and binary resources such as PNG images. Each library's resources are
// compiled into it from its resource script and registered under its file name when it loads.

#include <cstddef>

#define RESOURCE_API __attribute__((visibility("default")))

namespace qrxres {

struct StringEntry {
    unsigned language;  // LANGID, e.g. 1033
    unsigned id;
    const wchar_t* text;
};

// One control of a dialog template; position and size in dialog units.
struct DialogControl {
    const wchar_t* windowClass;  // "Static", "Button" or a registered class name
    const wchar_t* text;
    int id;
    unsigned long style;
    unsigned long exStyle;
    short x, y, cx, cy;
};

// A DIALOGEX template; position and size in dialog units.
struct DialogTemplate {
    unsigned language;
    unsigned id;
    unsigned long style;
    unsigned long exStyle;
    short x, y, cx, cy;
    const wchar_t* caption;
    const wchar_t* fontName;  // null without a FONT statement
    unsigned short pointSize;
    const DialogControl* controls;
    size_t controlCount;
};

// A resource kept as the bytes of the file that the script names (ICON, PNG ...).
struct BinaryResource {
    const wchar_t* type;  // "ICON" for an icon group (the .ico file), else the script's type name
    unsigned id;
    const unsigned char* data;
    size_t size;
};

struct StringTable {
    const wchar_t* module;  // the library's file name, e.g. "featurebrowser.dll"
    const StringEntry* entries;
    size_t count;
    const DialogTemplate* dialogs;
    size_t dialogCount;
    const BinaryResource* binaries;
    size_t binaryCount;
};

RESOURCE_API void registerTable(StringTable const* table);
RESOURCE_API void unregisterTable(StringTable const* table);
// The text of `id` in `language` of the module, or null when there is none.
RESOURCE_API const wchar_t* findString(const wchar_t* module, unsigned language, unsigned id);

// A library's module handle: stable for its file name (ignoring case) while the process runs.
RESOURCE_API void* moduleHandle(const wchar_t* module);
// Whether a library of that file name (ignoring case) has registered its resources.
RESOURCE_API bool isLoaded(const wchar_t* module);
// The file name of a module handle, or null for a handle that no library registered.
RESOURCE_API const wchar_t* moduleName(void* handle);

// The dialog template `id` of the module (its first language), or null.
RESOURCE_API DialogTemplate const* findDialog(void* module, unsigned id);
// The template `id` of the module, else of any loaded library, the most recently loaded first
// (the search of the resource chain); null when no library has it.
RESOURCE_API DialogTemplate const* findDialogAnywhere(void* module, unsigned id);
// A binary resource of the module by type and id, or null.
RESOURCE_API BinaryResource const* findBinary(void* module, const wchar_t* type, unsigned id);

}  // namespace qrxres
