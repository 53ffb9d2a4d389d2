#pragma once

#include <cstdint>

// Counts are 32-bit signed numbers whose sums and products wrap around as two's complement
// arithmetic does, without the undefined behaviour of signed overflow.
inline int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int wrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
