#pragma once

// The kit's file writers and the host's OBJ writer: what they were asked to write, and a
// failure for the next request.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#define SIM_API __attribute__((visibility("default")))

namespace sim {

// One export request, recorded before the writer runs (so also when it fails).
struct ExportRecord {
    std::string function;     // "ExportFBX", "ExportGLTF", ... or "exportOBJ"
    std::string path;         // the target path as received, in UTF-8
    std::string model;        // the model's description file, in UTF-8; empty for an empty model
    std::string kit;          // the option kit's class ("ExportJTOptionsKit"); empty when none
    bool defaultKit = false;  // the kit came from GetDefault
    std::vector<std::pair<std::string, std::string>> options;  // settings made on the kit

    // The value of one setting; empty when it was not made.
    std::string option(std::string const& name) const {
        for (auto const& o : options)
            if (o.first == name)
                return o.second;
        return std::string();
    }
};

SIM_API std::vector<ExportRecord> exportRequests();

// The next export request (of any writer) throws HPS::IOException with this text, and writes
// nothing.
SIM_API void failNextExport(std::string const& what);
// The next export request rethrows `error`, and writes nothing.
SIM_API void throwOnNextExport(std::exception_ptr error);

}  // namespace sim
