/*
 * Keeps items in a vector with the top at the back, so pushing and popping leave the other slots
 * unchanged.
 */
#include "game/gameplay/pickables/PickableStack.h"

#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork {

int TotalCashValue(const PickableList& items) {
  // Summed in 64 bits, so only the final total is clamped to int.
  int64_t total = 0;
  for (const auto& item : items) total += item->CashValue();
  return engine::Saturate(total);
}

engine::Object& PickableStack::ObjectAt(int slot) const { return items.at(slot)->GetObject(); }

void PickableStack::Push(Pickable& item) { items.emplace_back(item); }

Pickable* PickableStack::Pop() {
  if (items.empty()) return nullptr;
  Pickable* top = items.back();
  items.pop_back();
  return top;
}

}  // namespace Tolvane::Brimwork
