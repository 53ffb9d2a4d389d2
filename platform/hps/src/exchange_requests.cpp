/*
 * Keeps the log of export requests, the one failure scripted for the next export, and the writer
 * of the export files. An exporter first calls recordExportRequest, which may throw the scripted
 * failure, and then writeExportFile. The sim functions read the log and set the failure under the
 * same mutex, and sim::reset() clears both.
 */
#include "export_requests.h"

#include <fstream>
#include <mutex>
#include <vector>

#include <hps.h>

#include "state.h"

namespace {

struct ExportState {
    std::mutex mutex;
    std::vector<sim::ExportRecord> requests;
    std::exception_ptr nextFailure;
};

ExportState& state() {
    static ExportState* s = new ExportState;  // plug-ins may export from static destructors
    return *s;
}

const qrxplat::ResetHook resetExports([] {
    ExportState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.requests.clear();
    s.nextFailure = nullptr;
});

}  // namespace

namespace qrxplat {

void recordExportRequest(sim::ExportRecord const& request) {
    std::exception_ptr failure;
    {
        ExportState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.requests.push_back(request);
        // Swapping with a null pointer takes the failure out, so it strikes one export only.
        std::swap(failure, s.nextFailure);
    }
    // Thrown after the lock is released; the request is already in the log.
    if (failure)
        std::rethrow_exception(failure);
}

bool writeExportFile(sim::ExportRecord const& request, std::string const& format) {
    if (request.path.empty())
        return false;
    // Replaces an existing file; a missing directory is not created, so opening fails and the
    // answer is false.
    std::ofstream out(request.path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << format << "\n"
        << "function: " << request.function << "\n"
        << "model: " << request.model << "\n";
    if (request.kit.empty())
        out << "kit: none\n";
    else
        out << "kit: " << request.kit << (request.defaultKit ? " (default)" : "") << "\n";
    for (auto const& option : request.options)
        out << option.first << ": " << option.second << "\n";
    // Closing flushes the buffer, so a late write error still shows in the stream state tested
    // next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace qrxplat

namespace sim {

std::vector<ExportRecord> exportRequests() {
    ExportState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.requests;
}

void failNextExport(std::string const& what) {
    throwOnNextExport(std::make_exception_ptr(HPS::IOException(what)));
}

// Replaces a failure still waiting; a null pointer cancels it.
void throwOnNextExport(std::exception_ptr error) {
    ExportState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.nextFailure = std::move(error);
}

}  // namespace sim
