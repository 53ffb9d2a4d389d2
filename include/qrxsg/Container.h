#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace qrxsg {

// A table of the data library: one value per id, ids from 0 to size() - 1. A table holds the
// ids it was sized for; reading an id outside it gives a default value, and writing one changes
// nothing.
template <typename K, typename V>
class Container {
    static_assert(std::is_integral<K>::value, "tables are keyed by integer ids");

  public:
    using const_iterator = typename std::vector<V>::const_iterator;

    Container() = default;
    explicit Container(std::size_t size, V const& value = V()) : values_(size, value) {}

    std::size_t size() const { return values_.size(); }
    void resize(std::size_t size) { values_.resize(size); }

    V const& getValue(K id) const {
        return holds(id) ? values_[static_cast<std::size_t>(id)] : none_;
    }

    // False when `id` lies outside the table.
    bool setValue(K id, V const& value) {
        if (!holds(id))
            return false;
        values_[static_cast<std::size_t>(id)] = value;
        return true;
    }

    // The values in id order.
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }

  private:
    bool holds(K id) const { return id >= 0 && static_cast<std::size_t>(id) < values_.size(); }

    std::vector<V> values_;
    V none_{};
};

}  // namespace qrxsg
