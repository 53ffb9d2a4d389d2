#pragma once

#include <string>

#include <qrx/Api.h>

namespace qrx {

class QRX_HOST_API FileUtils {
  public:
    // Non-zero when the file is a 2D drawing.
    static int is2DFile(std::wstring const& path);
};

class QRX_HOST_API DevModeFlagServives {
  public:
    // Whether the host runs in developer mode with feature automation.
    static bool isFeatureAutomationEnabled();
};

}  // namespace qrx
