#pragma once
// A map that keeps its entries in the order they were first added, as every map that the game stores or walks
// must. Look-up is a linear search: the game's maps are small (seats, card kinds, a match's snapshots).
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    template <class K>
    iterator find(const K& key) {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    template <class K>
    const_iterator find(const K& key) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != end();
    }

    // The value under key, added with its default at the end when missing.
    Value& operator[](const Key& key) {
        auto found = find(key);
        if (found != end()) return found->second;
        return entries.emplace_back(key, Value{}).second;
    }
    template <class K>
    Value& at(const K& key) {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("no such key in the map");
        return found->second;
    }
    template <class K>
    const Value& at(const K& key) const {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("no such key in the map");
        return found->second;
    }

    // Sets the value; a new key goes to the end, an existing one keeps its place.
    Value& insert_or_assign(const Key& key, Value value) { return (*this)[key] = std::move(value); }

    // Removes the key; the others keep their order. Returns how many entries went (0 or 1).
    template <class K>
    size_t erase(const K& key) {
        auto found = find(key);
        if (found == end()) return 0;
        entries.erase(found);
        return 1;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace engine
