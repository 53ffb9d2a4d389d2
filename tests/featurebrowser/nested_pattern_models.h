#pragma once

// Components of deeply nested patterns, shared by the pattern step's tests and benchmark.

#include <string>
#include <vector>

#include <sim/features.h>

// H1, P0 naming H1 (count 3), and P1 ... each naming the pattern before it (count 1).
// `namingTheHole`: each pattern names H1 as well and has a count of 3 (odd, so that the
// products never wrap to 0) and a path of its own; then under "CURRENT_BODY" (on P0) pattern k
// evaluates the k patterns below it, and H1 receives L(L + 1)/2 paths for a chain of L.
inline std::vector<sim::Feature> patternChain(int depth, bool currentBody,
                                              bool namingTheHole = false) {
    int const count = namingTheHole ? 3 : 1;
    std::vector<sim::Feature> features{sim::hole(L"H1").path(L"h")};
    sim::Feature first = sim::pattern(L"P0");
    if (currentBody)
        first.currentBody();
    features.push_back(first.master(L"H1").instances({3}).path(L"p0"));
    for (int i = 1; i < depth; ++i) {
        sim::Feature p = sim::pattern(L"P" + std::to_wstring(i));
        if (namingTheHole)
            p.master(L"H1").path(L"p" + std::to_wstring(i));
        features.push_back(p.master(L"P" + std::to_wstring(i - 1)).instances({count}));
    }
    return features;
}

// H1, L0 naming H1 (count 3), and layers of two patterns (count 1), each naming both
// patterns of the layer below: 2^depth roads lead from the top to L0.
inline std::vector<sim::Feature> patternLattice(int depth, bool currentBody) {
    std::vector<sim::Feature> features{sim::hole(L"H1")};
    sim::Feature bottom = sim::pattern(L"L0");
    if (currentBody)
        bottom.currentBody();
    features.push_back(bottom.master(L"H1").instances({3}).path(L"l0"));
    std::vector<std::wstring> below{L"L0"};
    for (int layer = 1; layer <= depth; ++layer) {
        std::vector<std::wstring> here;
        for (const wchar_t* side : {L"a", L"b"}) {
            std::wstring key = L"L" + std::to_wstring(layer) + side;
            sim::Feature p = sim::pattern(key);
            for (auto const& m : below)
                p.master(m);
            features.push_back(p.instances({1}));
            here.push_back(key);
        }
        below = here;
    }
    return features;
}
