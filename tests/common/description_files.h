#pragma once

// Model description files for the tests: the bundled samples, and descriptions written on the
// fly into a folder of the running test inside the run's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_directory.h"

namespace testfiles {

inline std::string samplePath(std::string const& name) {
    // tests/common/ -> the project's samples/
    auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (root / "samples" / name).string();
}

// Writes `text` to a file of the given name, unique to the running test, and answers its path.
inline std::string writeFile(std::string const& name, std::string const& text) {
    auto const* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = test ? std::string(test->test_suite_name()) + "." + test->name() : "x";
    for (char& c : unique)
        if (c == '/')
            c = '_';
    auto dir = testsupport::runDirectory() / unique;
    std::filesystem::create_directories(dir);
    auto path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// A description of the given format with one component holding one hole, "Hole.1" (id 1).
inline std::string oneHoleDescription(int format) {
    return R"({"format": )" + std::to_string(format) + R"(, "components": [{"name": "Plate",
        "features": [{"key": "Hole.1", "id": 1, "kind": "hole", "name": "Hole", "unit": "mm",
        "attributes": [{"name": "Diameter", "values": [{"reals": [5]}]}]}]}]})";
}

}  // namespace testfiles
