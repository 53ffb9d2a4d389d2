#pragma once

// Shared by the translator plug-ins' suites: a scratch folder with a document, a settings
// store that counts its use, and UTF-8 <-> wide helpers.

#include <gtest/gtest.h>

#include <cctype>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <qrx/Preferences.h>
#include <qrxsgutils/StringUtils.h>
#include <sim/model.h>
#include <sim/sim.h>

#include "run_directory.h"

namespace translators {

inline std::wstring wide(std::string const& utf8) {
    return qrxsgutils::StringUtils::convert(utf8);
}

inline bool exists(std::string const& utf8Path) {
    return std::filesystem::exists(std::filesystem::u8path(utf8Path));
}

inline std::string readFile(std::string const& utf8Path) {
    std::ifstream in(std::filesystem::u8path(utf8Path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line of the file the stand-in writer left: the format it names.
inline std::string formatWritten(std::string const& utf8Path) {
    std::string text = readFile(utf8Path);
    return text.substr(0, text.find('\n'));
}

// A settings store that only counts how often it is used.
class CountingStore : public IPreferenceStore {
  public:
    bool readInt(const wchar_t*, const wchar_t*, int&) override {
        ++uses;
        return false;
    }
    bool writeInt(const wchar_t*, const wchar_t*, const int*) override {
        ++uses;
        return true;
    }
    int uses = 0;
};

// A scratch folder per test, and a document whose model is a description in it.
class ExportFixture {
  protected:
    ExportFixture() {
        dir = testsupport::newDirectory("export").string();
        modelPath = dir + "/bracket.json";
        document->setCADModel(sim::openModel(modelPath));
    }
    ~ExportFixture() {
        std::error_code ignored;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ignored);
    }

    std::string in(std::string const& name) const { return dir + "/" + name; }

    std::string dir;
    std::string modelPath;
    std::shared_ptr<sim::Document> document = sim::makeDocument();
    std::shared_ptr<void> handle = std::make_shared<int>(0);
};

// Turns a case's text into a test name (letters, digits and '_' only).
inline std::string caseName(std::string const& text) {
    std::string name;
    for (unsigned char c : text)
        name += std::isalnum(c) ? static_cast<char>(c) : '_';
    return name.empty() ? "empty" : name;
}

// A test name from a path's extension ("no_extension" without one).
inline std::string extensionName(std::string const& path) {
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? "no_extension" : caseName(path.substr(dot + 1));
}

}  // namespace translators
