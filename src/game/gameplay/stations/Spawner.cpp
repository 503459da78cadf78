/*
 * Holds what stations that make their own items have in common: checked settings, a pivot and the
 * placing of items around it. A slot becomes a world point through the layout and the pivot, and
 * Lay then brings an item there. The pivot has to be set before either is used, as both
 * dereference it.
 */
#include "game/gameplay/stations/Spawner.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/gameplay/pickables/Pickable.h"

namespace Tolvane::Brimwork::Processors::Spawners {

void SpawnerDefinition::Describe(engine::Fields<SpawnerDefinition>& fields) {
  ENGINE_FIELDS(fields, SpawningPickable, SpawnInterval, InventoryFeedingInterval, SpawningLayout, JumpDuration,
                JumpHeight, ExtraHeight);
}

void Spawner::Describe(engine::Fields<Spawner>& fields) { ENGINE_FIELDS(fields, _definition); }

void Spawner::Validate() const {
  // GetPickableDefinition dereferences both without a test. The definition is checked first, as
  // the second check reads through it.
  if (!_definition || !_definition->SpawningPickable) {
    throw engine::ContentError("a spawner needs a _definition with a SpawningPickable");
  }
}

void Spawner::SetStockpilePoint(engine::Object& point) { _stackingPoint = point; }

engine::Vec3 Spawner::SlotPosition(int slot) const {
  return MarlowHelper::ToWorld(*_stackingPoint, MarlowHelper::GetPoint(slot, _definition->SpawningLayout));
}

void Spawner::Lay(Pickable& item, engine::Vec3 target, bool anim) const {
  engine::Object& object = item.GetObject();
  // The jump turns the item to the pivot's angles on its way, so both branches end in the same
  // pose.
  if (anim) return TweenHelper::Jump(object, target, _stackingPoint->Euler(), _definition->JumpDuration);
  // Motion is stopped before the pose is written, since a jump still running could overwrite it.
  item.StopMoving();
  object.SetRotation(_stackingPoint->Rotation());
  object.SetPosition(target);
}

}  // namespace Tolvane::Brimwork::Processors::Spawners
