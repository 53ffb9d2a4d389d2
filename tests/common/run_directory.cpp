/*
 * Makes temporary folders with mkdtemp under one root, which the first runDirectory call creates
 * and the destruction of static objects at exit removes. newDirectory and CurrentDirectory build
 * on that root, so whatever they leave behind goes with it.
 */
#include "run_directory.h"

#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace testsupport {

namespace {

std::filesystem::path makeDirectory(std::filesystem::path const& pattern) {
    // mkdtemp replaces the six X's in place, so it needs a writable copy of the pattern, which
    // then holds the real name.
    std::string name = pattern.string();
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
    return name;
}

class RunDirectory {
  public:
    RunDirectory()
        : path_(makeDirectory(std::filesystem::temp_directory_path() / "qrx-tests-XXXXXX")),
          owner_(getpid()) {}
    // A forked child (a death test) leaves the folder to the process that made it.
    ~RunDirectory() {
        std::error_code ignored;
        if (getpid() == owner_)
            std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path const& path() const { return path_; }

  private:
    std::filesystem::path path_;
    pid_t owner_;
};

}  // namespace

std::filesystem::path runDirectory() {
    static RunDirectory run;
    return run.path();
}

std::filesystem::path newDirectory(std::string const& prefix) {
    return makeDirectory(runDirectory() / (prefix + "-XXXXXX"));
}

CurrentDirectory::CurrentDirectory(std::string const& prefix)
    : previous_(std::filesystem::current_path()), path_(newDirectory(prefix)) {
    std::filesystem::current_path(path_);
}

CurrentDirectory::~CurrentDirectory() {
    std::error_code ignored;
    // The folder is left before it is removed; errors are dropped because a destructor must not
    // throw.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
