#pragma once

#include <string>

#include <qrx/Api.h>

namespace qrxsgutils {

// Image size of the host's display, in pixels.
struct PIXELS {
    int w = 16;
    int h = 16;
};

// Reads a library's resources by the library's file name ("featurebrowser.dll").
class QRX_HOST_API ResourceLoader {
  public:
    // The text in the host's user-interface language; where that language has none, the
    // English text; empty for an unknown module or id.
    static std::wstring getString(std::wstring const& module, unsigned const& id);
    // The English text; empty for an unknown module or id.
    static std::wstring getEngString(std::wstring const& module, unsigned const& id);
    // Of four image ids for 100, 125, 150 and 200 percent, the one for the display's scale.
    static int getImage(int id100, int id125, int id150, int id200);

    static PIXELS m_Pixel;
};

}  // namespace qrxsgutils
