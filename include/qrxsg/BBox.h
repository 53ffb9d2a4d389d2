#pragma once

#include <cfloat>

namespace qrxsg {

// An axis-aligned bounding box. `valid` is 1 while the extents are up to date; 0 tells the
// renderer to compute the box again before it uses it.
struct BBox {
    // An empty box (low above high) that is not valid.
    BBox() : low{FLT_MAX, FLT_MAX, FLT_MAX}, high{-FLT_MAX, -FLT_MAX, -FLT_MAX}, valid(0) {}
    BBox(float x0, float y0, float z0, float x1, float y1, float z1)
        : low{x0, y0, z0}, high{x1, y1, z1}, valid(1) {}

    bool empty() const { return low[0] > high[0] || low[1] > high[1] || low[2] > high[2]; }

    friend bool operator==(BBox const& a, BBox const& b) {
        for (int i = 0; i < 3; ++i) {
            if (a.low[i] != b.low[i] || a.high[i] != b.high[i])
                return false;
        }
        return a.valid == b.valid;
    }
    friend bool operator!=(BBox const& a, BBox const& b) { return !(a == b); }

    float low[3];
    float high[3];
    unsigned char valid;
};

}  // namespace qrxsg
