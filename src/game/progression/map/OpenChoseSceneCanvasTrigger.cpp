/*
 * Runs the zone at a store's exit. At the start it invokes one of two action lists, depending on
 * whether the next store is locked, and a third list follows if that store opens during play. A
 * player who stays in the zone for DelayTime seconds triggers ShowWayOnward once, and leaving
 * resets both the timer and the latch.
 */
#include "game/progression/map/OpenChoseSceneCanvasTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/map/StoreChain.h"

namespace Tolvane {

void OpenChoseSceneCanvasTrigger::Describe(engine::Fields<OpenChoseSceneCanvasTrigger>& fields) {
  ENGINE_FIELDS(fields, OnGameRunningUnlock, OnGameStartHasUnlocked, OnGameStartNotUnlockYet, DelayTime, SoundName,
                _3DSoundMinDistance, _3DSoundMaxDistance);
}
ENGINE_REGISTER(OpenChoseSceneCanvasTrigger);

void OpenChoseSceneCanvasTrigger::OnWake() { engine::SetCollisionLayer(GetObject(), kDetectZoneLayer); }

void OpenChoseSceneCanvasTrigger::OnStart() {
  if (IsNextStoreLocked()) {
    OnGameStartNotUnlockYet.Invoke();
  } else {
    OnGameStartHasUnlocked.Invoke();
    SoundManager::Instance()->Play3DRandomSoundLoop(SoundName, GetObject(), _3DSoundMinDistance, _3DSoundMaxDistance);
  }
  PersistenceData::Instance().OnUnlockNewStore.Add(*this, &OpenChoseSceneCanvasTrigger::OnUnlockNewStore);
}

void OpenChoseSceneCanvasTrigger::OnUnlockNewStore() const {
  // The signal does not say which store was unlocked, so the lock of the next one is checked
  // again.
  if (IsNextStoreLocked()) return;
  OnGameRunningUnlock.Invoke();
  SoundManager::Instance()->Play2DRandomSound(SoundName);
}

void OpenChoseSceneCanvasTrigger::OnTriggerStay(engine::Collider& visitor) {
  if (isTrigger || !HasPlayerTag(visitor.GetObject())) return;
  // The call that brings the sum up to DelayTime still returns, and the one after it fires.
  if (_delayTime < DelayTime) {
    _delayTime += engine::Time::Delta();
    return;
  }
  // Stays set until the player walks out, so closing the map while still standing here does not
  // open it again.
  isTrigger = true;
  ChoseScenceManager::Instance()->ShowWayOnward();
}

void OpenChoseSceneCanvasTrigger::OnTriggerExit(engine::Collider& visitor) {
  if (!HasPlayerTag(visitor.GetObject())) return;
  _delayTime = 0;
  isTrigger = false;
}

}  // namespace Tolvane
