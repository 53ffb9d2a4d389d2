#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace qrxmath {

// A fixed-size row of numbers; a 4x4 matrix is a Tuple<float, 16>. New tuples are all zero.
template <typename T, int N>
class Tuple {
  public:
    static_assert(N > 0, "a tuple holds at least one element");

    Tuple() : v_{} {}
    // The first elements from `values`; the rest stay zero.
    Tuple(std::initializer_list<T> values) : v_{} {
        int i = 0;
        for (T value : values) {
            if (i == N)
                break;
            v_[i++] = value;
        }
    }

    static constexpr int size() { return N; }
    T& operator[](int i) { return v_[i]; }
    T const& operator[](int i) const { return v_[i]; }
    T* data() { return v_; }
    T const* data() const { return v_; }

    friend bool operator==(Tuple const& a, Tuple const& b) {
        for (int i = 0; i < N; ++i) {
            if (!(a.v_[i] == b.v_[i]))
                return false;
        }
        return true;
    }
    friend bool operator!=(Tuple const& a, Tuple const& b) { return !(a == b); }

  private:
    T v_[N];
};

// Equality within a tolerance: every element of one tuple lies at most `tolerance` from the
// matching element of the other. A NaN element is never equal.
template <typename T, int N>
class TupleEqualTo {
  public:
    explicit TupleEqualTo(T tolerance) : tolerance_(tolerance) {}

    bool operator()(Tuple<T, N> const& a, Tuple<T, N> const& b) const {
        for (int i = 0; i < N; ++i) {
            if (!(std::fabs(a[i] - b[i]) <= tolerance_))
                return false;
        }
        return true;
    }

  private:
    T tolerance_;
};

}  // namespace qrxmath
