/*
 * Lets an actor who stays in the trigger clean a seat over several frames. OnTriggerStay starts
 * one Clean routine per actor, which each frame either waits, fills the bar through Scrub or gives
 * the garbage away through HandOver. The timer and the bar belong to the zone, while
 * InteractingCollider on the actor marks which seat has claimed him, so that he works at one at a
 * time. Free gives that claim back, and it has to happen on each way out: nothing left, garbage
 * handed over, or the actor gone.
 */
#include "game/gameplay/zones/CouchGarbageInventoryFeedingZone.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/zones/ZoneHelpers.h"
#include "game/interface/sound/SoundManager.h"
#include "game/services/Haptics.h"
#include "game/services/analytics/QvAnalyticsManager.h"
#include "game/store/facilities/VIPProgressBar.h"
#include "game/store/staff/ICleanable.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane::Brimwork {

void CouchGarbageInventoryFeedingZone::Describe(engine::Fields<CouchGarbageInventoryFeedingZone>& fields) {
  fields.Inherit<InventoryZone>();
  ENGINE_FIELDS(fields, _iCollectableContainedGameObject, VIPProgressBar, ShakeInterval, LoadingDoneSoundName);
}
ENGINE_REGISTER(CouchGarbageInventoryFeedingZone);

void CouchGarbageInventoryFeedingZone::OnWake() {
  Collider = GetObject().Get<engine::Collider>();
  engine::SetCollisionLayer(GetObject(), kGarbageDetectZoneLayer);
  _pickableProvider = ConnectProvider(_iCollectableContainedGameObject);
}

void CouchGarbageInventoryFeedingZone::OnUpdate() {
  if (_pickableProvider) VIPProgressBar->GetObject().SetActive(_pickableProvider->GetProductCount() > 0);
}

// On staying rather than on entering, so that an actor who was busy at the next seat can start here afterwards.
void CouchGarbageInventoryFeedingZone::OnTriggerStay(engine::Collider& other) {
  InventoryManager* actor = MatchingActor(other);
  // Without the IsServing test a new routine would start at each call while the actor stays.
  if (actor && _pickableProvider && !IsServing(*actor) && !actor->InteractingCollider) Serve(*actor, Clean(actor));
}

void CouchGarbageInventoryFeedingZone::OnTriggerExit(engine::Collider& other) {
  InventoryManager* actor = MatchingActor(other);
  // Someone who was not being served leaves the progress as it is.
  if (!actor || !StopServing(*actor)) return;
  ResetProgress();
  Free(*actor);
}

float CouchGarbageInventoryFeedingZone::GetCleanTime(const InventoryManager& actor) const {
  const float seconds = _pickableProvider->InventoryFeedingInterval();
  // A bonus of 1 halves the time: 2 seconds become 1.
  if (actor.IsPlayer()) return seconds / (PlayerBonuses::LevelBonus(PlayerLevelRewardType::CleanSpeed) + 1);
  const auto* cleaner = actor.GetObject().Get<ICleanable>();
  // A worker without a time of his own falls back on the provider's interval.
  return cleaner ? cleaner->CollectTime() : seconds;
}

void CouchGarbageInventoryFeedingZone::ResetProgress() {
  _feedingTimer = 0;
  _waitNextShakeTime = ShakeInterval;
  VIPProgressBar->SetProgress(0, false);
}

engine::Routine CouchGarbageInventoryFeedingZone::Clean(Actor actor) {
  for (; actor; co_await engine::NextFrame()) {
    // Moving off the spot inside the zone pauses the work but keeps the progress; continue still
    // waits for the next frame.
    if (!MayClean(*actor)) continue;
    actor->InteractingCollider = Collider;
    // The routine stays alive at an empty seat and picks up again when new garbage appears.
    // Meanwhile the actor is released for other seats.
    if (_pickableProvider->GetProductCount() == 0) {
      Free(*actor);
    } else if (const float cleanTime = GetCleanTime(*actor); _feedingTimer < cleanTime) {
      Scrub(*actor, cleanTime);
    } else {
      HandOver(*actor);
    }
  }
}

bool CouchGarbageInventoryFeedingZone::MayClean(const InventoryManager& actor) const {
  if (!actor.IsNotMoving()) return false;
  const PickableDefinition& garbage = _pickableProvider->GetPickableDefinition();
  // Empty hands are enough. Otherwise he must have room and carry nothing but this same garbage.
  return !actor.HasAnyVisiblePickable() || (actor.CanTakePickable(garbage) && actor.OnlyHasThisTypePickable(garbage));
}

void CouchGarbageInventoryFeedingZone::Scrub(const InventoryManager& actor, float cleanTime) {
  _feedingTimer += engine::Time::Delta();
  VIPProgressBar->SetProgress(_feedingTimer / cleanTime, actor.IsPlayer());
  if (!actor.IsPlayer()) return;
  // Counts down between two pulses, and only for the player, since a worker has returned above.
  if (_waitNextShakeTime > 0) {
    _waitNextShakeTime -= engine::Time::Delta();
  } else {
    LightHaptic();
    _waitNextShakeTime = ShakeInterval;
  }
}

void CouchGarbageInventoryFeedingZone::HandOver(InventoryManager& actor) {
  // Never null here, because Clean has just found the count above zero in the same pass.
  Pickable& garbage = *_pickableProvider->GetProduct();
  actor.AddPickable(garbage);
  // The next piece of garbage starts from an empty bar.
  ResetProgress();
  if (const auto sound = SoundManager::Instance())
    sound->Play3DRandomSound(LoadingDoneSoundName, GetObject(), true, 1, 5);
  if (actor.IsPlayer()) {
    CountForDailyTask(DailyTaskType::CleanVIP_Unit);
    QvAnalyticsManager::ReportStat(QvAnalyticsManager::StatType::pick_up_garbage, garbage.Definition().Name(), 1);
    PlaySwapFeedback();
  }
  Free(actor);
  TutorialCommonTrigger::PublishNotSave("hold_garbage");
}

void CouchGarbageInventoryFeedingZone::Free(InventoryManager& actor) const {
  // Another seat may have claimed him by now, and its claim must stay.
  if (actor.InteractingCollider == Collider) actor.InteractingCollider = nullptr;
}

}  // namespace Tolvane::Brimwork
