/*
 * Keeps a stack of items that are handed in, jump to their slots and are later taken out one at a
 * time. Layout, timings and kinds are all read through the definition in use, so replacing it
 * changes the answers at once, while items already stacked move only when UpdatePos is called. An
 * item's slot is its index in the stack. The pivot has to be set before anything is collected,
 * filled or repositioned, because slot positions are worked out from it.
 */
#include "game/gameplay/stations/PickableStockpiler.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Processors::Transformers {

void PickableStockpiler::Describe(engine::Fields<PickableStockpiler>& fields) {
  ENGINE_FIELDS(fields, _allLevelStockpilerDefinitions, _amountLimitType, FillOnUnlock, IsWarehouse);
}
ENGINE_REGISTER(PickableStockpiler);

// UsingStockpilerDefinition falls back on the first entry, so an empty list is refused here.
void PickableStockpiler::Validate() const {
  if (_allLevelStockpilerDefinitions.empty()) throw engine::ContentError("a stack needs a definition for level 0");
}

StockpilerDefinition& PickableStockpiler::UsingStockpilerDefinition() const {
  return _usingStockpilerDefinition ? *_usingStockpilerDefinition : *_allLevelStockpilerDefinitions.at(0);
}

void PickableStockpiler::SetStockpilePoint(engine::Object& point) { _stockpilePoint = point; }

// The stack asks for the ruleset's Input but offers its Output; the item itself is not exchanged
// on the way through.
PickableDefinition& PickableStockpiler::GetPickableDefinition() const {
  return *UsingStockpilerDefinition().Ruleset->Output;
}

engine::Vec3 PickableStockpiler::GetTargetPosition(int slot) const {
  return MarlowHelper::ToWorld(*_stockpilePoint, UsingStockpilerDefinition().GetPoint(slot));
}

Pickable* PickableStockpiler::GetProduct() {
  Pickable* item = _pickables.Pop();
  if (!item) return nullptr;
  // Listeners run when the item has already left the count but is still a child of this station.
  // An empty stack raises no signal.
  OnProductTaken.Emit(*item);
  item->GetObject().SetParent(nullptr);
  return item;
}

// A full stack asks for nothing and leaves the buffer untouched; otherwise the single Input is
// passed as a list of one.
int PickableStockpiler::GetRequiredPickableDefinition(KindBuffer results) const {
  return IsFullIfLimited() ? 0 : WriteKinds(results, {&UsingStockpilerDefinition().Ruleset->Input, 1});
}

float PickableStockpiler::CollectingFromInventoryInterval() const {
  return UsingStockpilerDefinition().CollectingFromInventoryInterval;
}

void PickableStockpiler::CollectFromInventory(Pickable& item) {
  const StockpilerDefinition& definition = UsingStockpilerDefinition();
  const PickableType look = IsWarehouse ? PickableType::OnWarehouse : PickableType::OnShelf;
  item.GetObject().SetParent(&GetObject());
  // The item is not pushed yet, so the count is its slot: with 4 items stacked it jumps to slot 4,
  // the fifth. The look is captured by value, so a later change of IsWarehouse does not affect a
  // jump under way.
  TweenHelper::Jump(item.GetObject(), GetTargetPosition(_pickables.Count()), definition.JumpHeight, 1,
                    definition.JumpDuration, definition.Angles(), [&item, look] { item.ChangePickableState(look); });
  _pickables.Push(item);
}

// The loop runs over the items, not the capacity, so those beyond a smaller new layout stay in the
// stack and are placed too.
void PickableStockpiler::UpdatePos() {
  for (int slot = 0; slot < _pickables.Count(); ++slot) {
    engine::Object& item = _pickables.ObjectAt(slot);
    // Or an item in the air would land in its slot of the old layout.
    TweenHelper::CompleteAll(item);
    item.SetPosition(GetTargetPosition(slot));
    item.SetLocalEuler(UsingStockpilerDefinition().Angles());
  }
}

// Each pass pushes one item, which is what ends the loop: with room for 6 and 4 stacked, it fills
// slots 4 and 5. Items are taken out of the pool at their own slot, so the jump ends where it
// began.
void PickableStockpiler::Fill() {
  PickablePool& pool = *UsingStockpilerDefinition().Ruleset->Input->Pool;
  while (!IsFullIfLimited()) CollectFromInventory(pool.TakeAt(GetTargetPosition(_pickables.Count())));
}

}  // namespace Tolvane::Brimwork::Processors::Transformers
