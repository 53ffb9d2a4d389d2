#pragma once

// The writers' common road, shared by the kit's Exchange writers and the host's OBJ writer.

#include <string>
#include <utility>
#include <vector>

#include <sim/exchange.h>
#include <sprk_exchange.h>

namespace qrxplat {

// Reads what an option kit holds, which the kit's header keeps to itself.
struct KitAccess : HPS::Exchange::detail::OptionsKit {
    static bool isDefault(OptionsKit const& kit) { return kit.*(&KitAccess::default_); }
    static std::vector<std::pair<std::string, std::string>> const& settings(OptionsKit const& kit) {
        return kit.*(&KitAccess::settings_);
    }
};

// Records the request, then throws what sim scripted for it, if anything.
void recordExportRequest(sim::ExportRecord const& request);

// Writes a small text file at the request's path naming `format`, the model and the kit's
// settings; false when the file cannot be written.
bool writeExportFile(sim::ExportRecord const& request, std::string const& format);

}  // namespace qrxplat
