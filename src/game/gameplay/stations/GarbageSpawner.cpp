/*
 * Lays a single piece of garbage and keeps the flags that cleaners go by in step with it.
 * SpawnGarbage sets them, and every removal passes through GetProduct, which resets them before
 * the item leaves the stack.
 */
#include "game/gameplay/stations/GarbageSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"
#include "game/tutorial/TutorialSave.h"

namespace Tolvane::Brimwork::Processors::Spawners {
namespace {

// Lets the tutorial point at garbage until the player has thrown some away.
void OfferToTutorial(engine::Object& garbage) {
  constexpr char kFirstGarbage[] = "FirstGarbageSpawn";
  if (Quenby::TUTORIAL_SYSTEM::TutorialSave::GetPublish("place_garbage")) return;
  MarkForTutorial(garbage, kFirstGarbage);
  TutorialCommonTrigger::PublishAndSave(kFirstGarbage);
}

}  // namespace

ENGINE_REGISTER(GarbageSpawner);

void GarbageSpawner::SpawnGarbage(bool anim) {
  Pickable& garbage = GetPickableDefinition().Pool->TakeAt(GetObject().Position());
  // A pooled item keeps its former cash value, so it is cleared here.
  garbage.SetCashValue(0);
  OfferToTutorial(garbage.GetObject());
  Lay(garbage, SlotPosition(0), anim);

  _spawnedPickables = {};
  _spawnedPickables.Push(garbage);
  // Stamped anew at each spawn, while any cleaner's claim on earlier garbage is dropped.
  time = engine::Time::Now();
  IsCleanerCollecting = false;
  IsExistGarbage = true;
}

Pickable* GarbageSpawner::GetProduct() {
  time = kNever;
  IsCleanerCollecting = false;
  IsExistGarbage = false;
  return Spawner::GetProduct();
}

void GarbageSpawner::ReleasePickable() {
  // GetProduct returns null when nothing lies here, but the flags are reset all the same.
  if (Pickable* garbage = GetProduct()) garbage->ReleaseToPool();
}

}  // namespace Tolvane::Brimwork::Processors::Spawners
