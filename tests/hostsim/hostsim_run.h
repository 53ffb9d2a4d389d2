#pragma once

// Runs the demo host as a user does, in a folder of the test's own, and reads back its output
// (standard output and error together) and its status.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sim/plugin_library.h>

namespace hostsimtest {

struct Output {
    int status;  // -1 when the program did not end by itself (a signal)
    std::string out;
};

// The text as one word of a shell's command line, whatever bytes it holds.
inline std::string quoted(std::string const& text) {
    std::string word = "'";
    for (char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

inline std::string readFile(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string builtFile(std::string const& name) {
    return sim::programDirectory() + "/" + name;
}

// `hostsim <arguments>` (each argument quoted already) in the folder `dir`. Reading stops
// after `limit` bytes, and the program then ends on writing into the closed pipe.
inline Output runHostsim(std::filesystem::path const& dir, std::string const& arguments,
                         size_t limit = std::string::npos) {
    std::string const line = "cd " + quoted(dir.string()) + " && " + quoted(builtFile("hostsim")) +
                             " " + arguments + " 2>&1";
    Output run{-1, {}};
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while (run.out.size() <= limit && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    int const status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace hostsimtest
