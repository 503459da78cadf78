#pragma once

#include <algorithm>
#include <vector>

namespace Tolvane {

// The first row whose column holds the value, or null.
template <class Row, class Column, class Value>
const Row* FindRow(const std::vector<Row>& rows, Column Row::* column, const Value& value) {
  const auto row = std::ranges::find(rows, value, column);
  return row == rows.end() ? nullptr : &*row;
}

// Looks a key up without giving it an entry.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto entry = map.find(key);
  return entry == map.end() ? fallback : entry->second;
}

// For lists that go by level: past its end, one keeps giving its last entry.
template <class T>
const T& AtOrLast(const std::vector<T>& list, std::size_t index) {
  return list.at(std::min(index, list.size() - 1));
}

}  // namespace Tolvane
