#include <qrxsgutils/ResourceLoader.h>

#include <atomic>

#include <resource_section.h>
#include <sim/sim.h>

#include "state.h"

namespace qrxsgutils {

namespace {

constexpr unsigned kEnglish = 1033;
std::atomic<int> displayScale{100};

const qrxplat::ResetHook resetScale([] {
    displayScale = 100;
    ResourceLoader::m_Pixel = PIXELS();
});

}  // namespace

PIXELS ResourceLoader::m_Pixel;

std::wstring ResourceLoader::getString(std::wstring const& module, unsigned const& id) {
    // Like the platform's resource lookup: the UI language first, then English.
    if (const wchar_t* text = qrxres::findString(module.c_str(), qrxplat::uiLanguage(), id))
        return text;
    return getEngString(module, id);
}

std::wstring ResourceLoader::getEngString(std::wstring const& module, unsigned const& id) {
    const wchar_t* text = qrxres::findString(module.c_str(), kEnglish, id);
    return text ? text : L"";
}

int ResourceLoader::getImage(int id100, int id125, int id150, int id200) {
    int scale = displayScale;
    if (scale >= 200)
        return id200;
    if (scale >= 150)
        return id150;
    if (scale >= 125)
        return id125;
    return id100;
}

}  // namespace qrxsgutils

namespace sim {

void setDisplayScale(int percent) {
    qrxsgutils::displayScale = percent;
}

}  // namespace sim
