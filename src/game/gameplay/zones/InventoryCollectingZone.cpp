/*
 * Takes items out of the inventories of actors standing in a trigger and hands them to a station.
 * Entering starts a routine for the actor through Admit, that routine calls the subclass's Step
 * once a frame, and Step decides whether Collect may run; leaving ends the routine through
 * Dismiss. The collector, the timer and the kinds buffer belong to the zone and not to the actor,
 * so whatever one actor does to the timer holds for the others too. OnWake has to find the
 * collector before anyone is admitted, because Step and its helpers use it unchecked.
 */
#include "game/gameplay/zones/InventoryCollectingZone.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/actors/Standing.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/gameplay/stations/TrashBin.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/progression/unlocks/OnEnterHint.h"
#include "game/services/analytics/QvAnalyticsManager.h"
#include "game/store/staff/ICleanable.h"
#include "game/tutorial/TutorialCommonTrigger.h"

namespace Tolvane::Brimwork {

void CollectingZoneBase::Describe(engine::Fields<CollectingZoneBase>& fields) {
  fields.Inherit<InventoryZone>();
  ENGINE_FIELDS(fields, _iCollectableByInventory);
}

// The interval is read once here, so a later change at the station does not reach this zone.
void CollectingZoneBase::OnWake() {
  engine::SetCollisionLayer(GetObject(), kDetectZoneLayer);
  _inventoryCollector = ConnectCollector(_iCollectableByInventory);
  if (_inventoryCollector) _collectingIntervalInSeconds = _inventoryCollector->CollectingFromInventoryInterval();
}

void CollectingZoneBase::Reset() {
  StopServingAll();
  _collectingTimer = 0;
}

// An actor already being served is refused, since a second routine would run the shared timer
// twice a frame for him.
bool CollectingZoneBase::Admit(InventoryManager& actor) {
  if (!_inventoryCollector || IsServing(actor)) return false;
  Serve(actor, KeepCollecting(actor));
  return true;
}

// The timer goes back to zero only if the leaver had a service here. Those who stay then wait a
// full interval again.
void CollectingZoneBase::Dismiss(const engine::Collider& leaver) {
  const InventoryManager* actor = MatchingActor(leaver);
  if (actor && StopServing(*actor)) _collectingTimer = 0;
}

// The reference is tested again after each wait, as the actor may have gone in the meantime.
// Nothing else ends the loop from within.
engine::Routine CollectingZoneBase::KeepCollecting(Actor actor) {
  while (actor) {
    Step(*actor);
    co_await engine::NextFrame();
  }
}

// With an interval of 0.5 and frames of 0.2, three calls raise the timer to 0.2, 0.4 and 0.6, and
// the fourth moves an item. The timer then restarts from zero, dropping the extra 0.1. If the
// actor has nothing that the station wants, the timer stays full, and the first wanted item goes
// at once.
PickableDefinition* CollectingZoneBase::Collect(InventoryManager& actor) {
  if (_collectingTimer < _collectingIntervalInSeconds) {
    _collectingTimer += engine::Time::Delta();
    return nullptr;
  }
  // The station writes the kinds into the buffer and returns how many; entries past that count may
  // be left from an earlier call. Their order is the priority, as the first kind the actor can
  // give ends the search.
  for (PickableDefinition* kind : Results().first(_inventoryCollector->GetRequiredPickableDefinition(_results))) {
    Pickable* item = actor.TakePickable(*kind);
    if (!item) continue;
    _collectingTimer = 0;
    _inventoryCollector->CollectFromInventory(*item);
    return kind;
  }
  return nullptr;
}

void InventoryCollectingZone::Describe(engine::Fields<InventoryCollectingZone>& fields) {
  fields.Inherit<CollectingZoneBase>();
  ENGINE_FIELDS(fields, requiredNotMoving, standStillSeconds, onEnterHint);
}
ENGINE_REGISTER(InventoryCollectingZone);

// The bin holds a single throw time, so the cleaner admitted last sets it. The hint does not
// depend on admission.
void InventoryCollectingZone::OnTriggerEnter(engine::Collider& other) {
  if (InventoryManager* actor = MatchingActor(other); actor && Admit(*actor)) {
    auto* bin = dynamic_cast<TrashBin*>(_inventoryCollector.Get());
    const auto* cleaner = actor->GetObject().Get<ICleanable>();
    if (bin && cleaner) bin->GarbageThrowTime = cleaner->ThrowTime();
  }
  HintAtPlayer(onEnterHint, other, true);
}

void InventoryCollectingZone::OnTriggerExit(engine::Collider& other) {
  Dismiss(other);
  HintAtPlayer(onEnterHint, other, false);
}

void InventoryCollectingZone::Step(InventoryManager& actor) {
  // An actor who is not ready leaves the timer as it stands and does not clear it.
  if (!IsReadyFor(actor)) return;
  if (const PickableDefinition* kind = Collect(actor)) Announce(actor, *kind);
}

bool InventoryCollectingZone::IsReadyFor(const InventoryManager& actor) const {
  if (actor.collectingZoneInteratableRequired && !actor.IsInteractable()) return false;
  if (requiredNotMoving && !Standing::HasStood(actor.GetObject(), standStillSeconds)) return false;
  // A station of neither type takes nothing. Fullness is asked anew each frame, so collecting
  // resumes when a limited station has room.
  const InventoryCollectorAmountLimitType limit = _inventoryCollector->AmountLimitType();
  return limit == InventoryCollectorAmountLimitType::NoLimited ||
         (limit == InventoryCollectorAmountLimitType::Limited && !_inventoryCollector->IsFullIfLimited());
}

void InventoryCollectingZone::Announce(const InventoryManager& actor, const PickableDefinition& kind) const {
  using Stat = QvAnalyticsManager::StatType;
  const bool intoBin = dynamic_cast<TrashBin*>(_inventoryCollector.Get()) != nullptr;
  const bool ontoStack = dynamic_cast<PickableStockpiler*>(_inventoryCollector.Get()) != nullptr;
  const bool garbageThrown = intoBin && kind.IsGarbash;

  if (HasPlayerTag(actor.GetObject())) {
    if (garbageThrown) CountForDailyTask(DailyTaskType::ThrowGarbage);
    if (ontoStack) CountForDailyTask(DailyTaskType::CarryGood);
    QvAnalyticsManager::ReportStat(intoBin ? Stat::throwaway : Stat::placedown, kind.Name(), 1);
    PlaySwapFeedback();
  }
  // Published for any actor's garbage, not just the player's.
  if (garbageThrown) TutorialCommonTrigger::PublishAndSave("place_garbage");
}

void DetectingZoneRequiredInventoryCollectingZone::Describe(
    engine::Fields<DetectingZoneRequiredInventoryCollectingZone>& fields) {
  fields.Inherit<CollectingZoneBase>();
  ENGINE_FIELDS(fields, _detectingZone);
}
ENGINE_REGISTER(DetectingZoneRequiredInventoryCollectingZone);

void DetectingZoneRequiredInventoryCollectingZone::OnTriggerEnter(engine::Collider& other) {
  if (InventoryManager* actor = MatchingActor(other)) Admit(*actor);
}

void DetectingZoneRequiredInventoryCollectingZone::Step(InventoryManager& actor) {
  if (_detectingZone->IsInteractable()) {
    Collect(actor);
  } else {
    // Holding the timer at zero makes a full interval pass after someone begins to serve.
    _collectingTimer = 0;
  }
}

}  // namespace Tolvane::Brimwork
