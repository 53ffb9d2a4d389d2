#pragma once

namespace qrxsg {

// Two values kept together in one table entry.
template <typename A, typename B>
struct PairT {
    PairT() : first(), second() {}
    PairT(A a, B b) : first(a), second(b) {}

    A first;
    B second;
};

}  // namespace qrxsg
