#pragma once

#include <string>

#include <qrx/Api.h>

// Helpers of the host's exchange library around the CAD exchange library.
class QRX_HOST_API HOOPSUtils {
  public:
    // Writes the model behind the exchange entity as Wavefront OBJ at `path`. False when there
    // is no model or the file cannot be written; the kit's HPS::IOException passes through.
    static bool exportOBJ(void* exchangeEntity, std::wstring path);
};
