/*
 * Reads the pixel size of a PNG from its first 24 bytes, without decoding the image.
 */
#include <cstddef>
#include <cstring>

#include "win32_internal.h"

namespace qrxplat {

// Either output may be null, and neither is written on failure.
bool pngSize(const unsigned char* data, size_t size, int* width, int* height) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data || size < 24 || std::memcmp(data, signature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    // Big-endian: the bytes 00 00 01 00 give 256.
    auto be32 = [&](size_t at) {
        return static_cast<int>((static_cast<unsigned>(data[at]) << 24) | (data[at + 1] << 16) |
                                (data[at + 2] << 8) | data[at + 3]);
    };
    if (width)
        *width = be32(16);
    if (height)
        *height = be32(20);
    return true;
}

}  // namespace qrxplat
