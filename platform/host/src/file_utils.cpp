/*
 * Tells by its extension whether a path names a 2D drawing, and keeps an atomic feature-automation
 * flag that a sim function sets and a reset clears.
 */
#include <qrx/FilePath.h>
#include <qrx/FileUtils.h>

#include <atomic>

#include <sim/sim.h>
#include <windows.h>

#include "state.h"

namespace qrx {

namespace {

std::atomic<bool> featureAutomation{false};
const qrxplat::ResetHook resetDevMode([] { featureAutomation = false; });

}  // namespace

int FileUtils::is2DFile(std::wstring const& path) {
    // The drawing formats the host opens.
    static const wchar_t* const kDrawings[] = {L".dwg",        L".dxf", L".slddrw", L".drw",
                                               L".catdrawing", L".idw", L".dft"};
    FilePath file(path);
    // The extension includes its dot, as the list entries do, and case is ignored: PLAN.DWG gives
    // 1, a name without a dot 0.
    std::wstring const& ext = file.getExt();
    for (const wchar_t* d : kDrawings)
        if (_wcsicmp(ext.c_str(), d) == 0)
            return 1;
    return 0;
}

bool DevModeFlagServives::isFeatureAutomationEnabled() {
    return featureAutomation;
}

}  // namespace qrx

namespace sim {

void setFeatureAutomation(bool enabled) {
    qrx::featureAutomation = enabled;
}

}  // namespace sim
