/*
 * Keeps an actor's items in pick-up order and announces each arrival and removal by signal. An
 * added item is first set moving, then listed, then announced. Taking hands the item to the caller
 * and lets the visible column close the gap, while releasing skips that step and sends the item to
 * its pool. The two concrete inventories differ in how an item travels and whether it is kept.
 */
#include "game/gameplay/inventory/Inventory.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork {
namespace {

constexpr float kRestackSeconds = 0.1f;

}  // namespace

void InventoryBase::Describe(engine::Fields<InventoryBase>& fields) {
  ENGINE_FIELDS(fields, StackingPoint, PickUpDuration, PickUpEase, JumpPower);
}

int InventoryBase::HasPickableNum(const PickableDefinition& definition) const {
  return static_cast<int>(std::ranges::count_if(Pickables, [&](const auto& item) { return item->Is(definition); }));
}

void InventoryBase::AddPickable(Pickable& item) {
  // Must come before the listing: the visible column sums the heights of the listed items to find
  // the landing spot, and would otherwise count the new one too.
  MovePickable(item);
  AddToList(item);
  if (item.Definition().IsCash) {
    CashPickabaleAdded.Emit(item);
  } else {
    PickableAdded.Emit(item.Definition());
  }
}

void InventoryBase::AddToList(Pickable& item) { Pickables.emplace_back(item); }

Pickable* InventoryBase::TryTakePickable(const PickableDefinition& definition) {
  // Searches from the back, so with kinds A, B, A a request for A takes the third item.
  const auto newest =
      std::find_if(Pickables.rbegin(), Pickables.rend(), [&](const auto& item) { return item->Is(definition); });
  return newest == Pickables.rend() ? nullptr : &TakePickable(**newest);
}

Pickable* InventoryBase::TakeRandomSellablePickable() {
  if (IsEmpty()) return nullptr;
  Pickable& drawn = *engine::Random::Instance().Pick(Pickables);
  return drawn.Definition().Sellable ? &TakePickable(drawn) : nullptr;
}

Pickable& InventoryBase::TakePickable(Pickable& item) {
  // Runs while the item is still listed, because the visible column uses its place to work out the
  // gap.
  OnPickableRemoving(item);
  Remove(item);
  return item;
}

void InventoryBase::Remove(Pickable& item) {
  std::erase(Pickables, &item);
  item.StopMoving();
  item.GetObject().SetParent(nullptr);
  item.GetObject().SetActive(true);
  // Comes last, so listeners that count the inventory no longer find the item.
  PickableRemoved.Emit(item.Definition());
}

void InventoryBase::ReleasePickable(Pickable& item) {
  Remove(item);
  item.ReleaseToPool();
}

void InventoryBase::ReleaseAll() {
  // The loop below dereferences the last entry, so null entries have to go first.
  std::erase(Pickables, nullptr);
  while (!IsEmpty()) ReleasePickable(*Pickables.back());
}

void InventoryBase::ReleaseType(std::string_view name) {
  // Walks a reversed copy, because each release erases from Pickables and would invalidate
  // iterators into it.
  for (const auto& item : PickableList(Pickables.rbegin(), Pickables.rend())) {
    if (item->Definition().Name() != name) ReleasePickable(*item);
  }
}

void InventoryVisible::Describe(engine::Fields<InventoryVisible>& fields) {
  fields.Inherit<InventoryBase>();
  ENGINE_FIELDS(fields, _capacity, _isAdBufferEffect);
}

int InventoryVisible::GetExtraCapacity() const { return _isAdBufferEffect ? PlayerBonuses::ExtraCarry() : 0; }

void InventoryVisible::MovePickable(Pickable& item) {
  // The new item lands on top of the column: over held heights of 0.5 and 0.3 it comes to rest at
  // 0.8.
  float top = 0;
  for (const auto& held : Pickables) top += held->Height();

  engine::Object& object = item.GetObject();
  item.StopMoving();
  object.SetParent(StackingPoint);
  tween::RotateLocal(object, {0, 0, 0}, PickUpDuration);
  tween::JumpLocal(object, {0, top, 0}, JumpPower, 1, PickUpDuration)
      .Ease(PickUpEase)
      .OwnedBy(item)
      .OnComplete([&item] { item.ChangePickableState(PickableType::OnHand); });
}

void InventoryVisible::OnPickableRemoving(Pickable& item) {
  float top = 0;
  for (const auto& held : Pickables) {
    // The taken item adds no height, so those above it slide down. With heights 0.5, 0.3 and 0.2,
    // taking the middle one moves the third from 0.8 to 0.5.
    if (held == &item) continue;
    // A jump that outlasted the slide would end above the gap.
    tween::Complete(held->GetObject());
    tween::MoveLocal(held->GetObject(), {0, top, 0}, kRestackSeconds);
    top += held->Height();
  }
}

void InventoryInvisible::Describe(engine::Fields<InventoryInvisible>& fields) {
  fields.Inherit<InventoryBase>();
  ENGINE_FIELDS(fields, _capacity, _alwaysRelease);
}

void InventoryInvisible::AddToList(Pickable& item) {
  // When items are released on arrival, the count stays at zero, yet AddPickable still emits its
  // signal for each one.
  if (!_alwaysRelease) InventoryBase::AddToList(item);
}

void InventoryInvisible::MovePickable(Pickable& item) {
  item.MoveTo(*StackingPoint, {0, 0, 0}, {}, PickUpDuration, _alwaysRelease, false);
}

}  // namespace Tolvane::Brimwork
