#pragma once

#include <initializer_list>
#include <string>

#include <windows.h>

// True when `ext` (with its leading point) equals one of `extensions` without regard to case,
// tried in their order. A path without an extension matches nothing, even an empty entry.
inline bool isOneOf(std::wstring const& ext, std::initializer_list<std::wstring> extensions) {
    if (ext.empty())
        return false;
    for (std::wstring const& e : extensions)
        if (_wcsicmp(ext.c_str(), e.c_str()) == 0)
            return true;
    return false;
}
