#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qrxsg {

// The data library's hash map. It yields its entries in the order in which they were first
// inserted, so that a model's feature order is stable from one run to the next.
template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedHashMap {
  public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    size_t count(K const& key) const { return index_.count(key); }

    iterator find(K const& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
    }
    const_iterator find(K const& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + it->second;
    }

    // Inserts when the key is new; answers the entry and whether it was inserted.
    std::pair<iterator, bool> emplace(K const& key, V value) {
        auto [it, inserted] = index_.emplace(key, entries_.size());
        if (inserted)
            entries_.emplace_back(key, std::move(value));
        return {entries_.begin() + it->second, inserted};
    }

    V& operator[](K const& key) { return emplace(key, V()).first->second; }

    void clear() {
        entries_.clear();
        index_.clear();
    }

  private:
    std::vector<value_type> entries_;
    std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace qrxsg
