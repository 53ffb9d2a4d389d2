#pragma once

// The folder of this test program's run in the system's temporary folder: made on first use,
// removed with everything in it when the program ends, so that runs never share files (the
// default and the sanitizer build may run at the same time) and leave nothing behind.

#include <filesystem>
#include <string>

namespace testsupport {

std::filesystem::path runDirectory();

// A new, empty folder inside the run's folder; its name starts with `prefix`.
std::filesystem::path newDirectory(std::string const& prefix);

}  // namespace testsupport
