/*
 * Adds an item to the station's stack each time a timer runs out, as long as the layout has room.
 * The update takes the item from its pool, hands it to Deliver with its slot and then pushes it
 * onto the stack. The derived spawner changes the delivery and, since that makes the item a child
 * of the pivot, detaches it again when it is taken.
 */
#include "game/gameplay/stations/PickableSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/PickablePool.h"

namespace Tolvane::Brimwork::Processors::Spawners {

void PickableSpawner::Describe(engine::Fields<PickableSpawner>& fields) {
  fields.Inherit<Spawner>();
  ENGINE_FIELDS(fields, _workSpeedMultiplier);
}
ENGINE_REGISTER(PickableSpawner);
ENGINE_REGISTER(MyPickableSpawner);

void PickableSpawner::OnUpdate() {
  // A full layout halts the timer without resetting it.
  if (GetProductCount() >= _definition->SpawningLayout.GetCapacity()) return;
  _currentTimer += engine::Time::Delta();
  // With an interval of 3 and a multiplier of 2 the wait is 3 / (2 + 1) = 1; a multiplier of 0
  // leaves the interval as it is.
  if (_currentTimer < _definition->SpawnInterval / static_cast<float>(_workSpeedMultiplier + 1)) return;

  _currentTimer = 0;
  Pickable& item = GetPickableDefinition().Pool->TakeAt(GetObject().Position());
  // The count before the push is the new item's slot, so Push has to come after Deliver.
  Deliver(item, GetProductCount());
  _spawnedPickables.Push(item);
}

void PickableSpawner::Deliver(Pickable& item, int slot) {
  item.SyncSellValueWithConfig();
  TweenHelper::Jump(item.GetObject(), SlotPosition(slot), {0, 0, 0}, _definition->JumpDuration);
}

// The slot is given in the pivot's own frame rather than the world's, as the item becomes the
// pivot's child.
void MyPickableSpawner::Deliver(Pickable& item, int slot) {
  TweenHelper::SetParentAndJump(item.GetObject(), *_stackingPoint,
                                MarlowHelper::GetPoint(slot, _definition->SpawningLayout));
}

Pickable* MyPickableSpawner::GetProduct() {
  Pickable* item = PickableSpawner::GetProduct();
  if (item) item->GetObject().SetParent(nullptr);
  return item;
}

}  // namespace Tolvane::Brimwork::Processors::Spawners
