#pragma once

// Documents opened from model descriptions, and the feature importer's failures.

#include <exception>
#include <memory>
#include <string>

#include <sim/sim.h>

namespace sim {

// A document of the model described at `path`, as the host makes one when it opens a file: the
// description is read once, and its CAD model holds it for every later import; its
// file-information schema (8) holds the path and the description's "infoCode" (0 when the
// description cannot be read; the kit reports that when it is asked about the model).
SIM_API std::shared_ptr<Document> loadDocument(std::string const& path);
// The same when the description is readable; otherwise no document, and `error` holds the
// reader's message (the file missing, not a file, or not a readable description).
SIM_API std::shared_ptr<Document> loadDocument(std::string const& path, std::string& error);

// Makes every later populate answer `status` without reading anything (0: read as usual).
SIM_API void setPopulateStatus(int status);
// Why the last populate failed; empty after a success.
SIM_API std::string lastPopulateError();
// The next populate rethrows `error` before it does anything else (the exceptions of a host
// that runs out of memory or meets a fault of its own).
SIM_API void throwOnNextPopulate(std::exception_ptr error);

}  // namespace sim
