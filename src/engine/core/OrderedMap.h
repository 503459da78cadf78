/*
 * Keeps its pairs in one vector and finds a key by comparing them in turn, so keys need only
 * equality and lookups slow down as the map grows. Reading through at() throws for a missing key,
 * while operator[] adds it at the end.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

// A small map that iterates in the order of insertion. Inserting and erasing move its values.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  // Entries are taken as listed; of two with the same key, find() gives the first.
  OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }

  auto find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  Value& operator[](const Key& key) {
    const auto entry = find(key);
    // A new value is value-initialized, so a number starts at 0.
    return entry != end() ? entry->second : entries.emplace_back(key, Value()).second;
  }
  const Value& at(const Key& key) const {
    const auto entry = find(key);
    if (entry == end()) throw KeyNotFound("the key is not in the map");
    return entry->second;
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  std::size_t erase(const Key& key) {
    // Gives the number of entries removed, 0 when the key is absent.
    return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
  }

  // Order counts: the same pairs inserted in another order compare unequal.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    requires std::equality_comparable<Value>
  {
    return a.entries == b.entries;
  }

 private:
  std::vector<value_type> entries;
};

}  // namespace engine
