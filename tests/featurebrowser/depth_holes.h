#pragma once

// Holes for tables of feature rows, shared by the data model's and the report window's tests.

#include <string>
#include <utility>

#include <sim/features.h>

// A hole whose definition text is Depth=<depth>, with one position line X=<x>,... when x is set.
inline sim::Feature hole(std::wstring key, double depth, double x = 0) {
    sim::Feature f = sim::hole(std::move(key)).attr(L"Depth", {sim::reals({depth})});
    if (x != 0)
        f.attr(L"Position", {sim::reals({x, 0, 0})});
    return f;
}
