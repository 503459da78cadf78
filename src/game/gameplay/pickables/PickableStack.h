#pragma once

#include <span>
#include <vector>

#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

using PickableList = std::vector<engine::Ref<Pickable>>;

int TotalCashValue(const PickableList& items);

// The items of a station, last in, first out. An item's position in the stack is its slot in the layout.
class PickableStack {
 public:
  int Count() const { return static_cast<int>(items.size()); }
  bool IsEmpty() const { return items.empty(); }
  // Bottom first.
  const PickableList& Items() const { return items; }
  engine::Object& ObjectAt(int slot) const;

  void Push(Pickable& item);
  // Null when empty.
  Pickable* Pop();

 private:
  PickableList items;
};

}  // namespace Tolvane::Brimwork
