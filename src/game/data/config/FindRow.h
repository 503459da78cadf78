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

}  // namespace Tolvane
