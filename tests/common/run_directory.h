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

// A new folder of the run that is the current directory while the object lives; at its end
// the previous current directory comes back and the folder is removed.
class CurrentDirectory {
  public:
    explicit CurrentDirectory(std::string const& prefix);
    ~CurrentDirectory();
    CurrentDirectory(CurrentDirectory const&) = delete;
    CurrentDirectory& operator=(CurrentDirectory const&) = delete;

    std::filesystem::path const& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace testsupport
