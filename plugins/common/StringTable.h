#pragma once

#include <string>

#include <qrxsgutils/ResourceLoader.h>

// The texts of a plug-in library's own string table, in the host's user-interface language,
// read anew on every call.
class StringTable {
  public:
    explicit StringTable(const wchar_t* module) : module_(module) {}
    std::wstring operator()(unsigned id) const {
        return qrxsgutils::ResourceLoader::getString(module_, id);
    }

  private:
    std::wstring module_;
};
