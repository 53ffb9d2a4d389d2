#pragma once

// The writers' common road, shared by the kit's Exchange writers and the host's OBJ writer.

#include <string>

#include <sim/exchange.h>

namespace qrxplat {

// Records the request, then throws what sim scripted for it, if anything.
void recordExportRequest(sim::ExportRecord const& request);

// Writes a small text file at the request's path naming `format`, the model and the kit's
// settings; false when the file cannot be written.
bool writeExportFile(sim::ExportRecord const& request, std::string const& format);

}  // namespace qrxplat
