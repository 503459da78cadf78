/*
 * Hands a station's stock to actors in a trigger, either goods one at a time or cash in batches.
 * Entering puts the actor on the inside list and starts one of two routines, chosen by
 * isSpawinningCash; the routine lasts while the station has stock or the actor is on the list.
 * WaitedFor paces both kinds with one timer, which a gift sets back to zero. Cash taken by the
 * player adds up in _addMoneyTotal and is reported from the cash routine after a quiet spell. The
 * trigger handlers do nothing without a provider, because the rest uses it unchecked.
 */
#include "game/gameplay/zones/InventoryFeedingZone.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/actors/PlayerHelpers.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/interface/sound/SoundManager.h"
#include "game/progression/unlocks/OnEnterHint.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/QvAnalyticsManager.h"

namespace Tolvane::Brimwork {
namespace {

using Stat = QvAnalyticsManager::StatType;

constexpr std::string_view kPickUpCashSound = "PickUpCash";
// One report covers a whole sweep over a pile.
constexpr float kQuietSecondsBeforeReport = 1;

}  // namespace

// A slow interval gives 2 notes, a fast one enough to keep up with the frame. For example,
// interval 0.01 and frame 0.035 give 3 + 1 = 4 notes, or 3 if the pile holds only 3. Returning
// early for a zero interval also keeps it out of the division.
int NotesPerGift(float interval, float frameTime, int notesInPile) {
  if (interval <= 0) return notesInPile;
  const float notes = interval >= frameTime ? 2 : std::floor(frameTime / interval) + 1;
  return std::min(engine::Saturate(notes), notesInPile);
}

void InventoryFeedingZone::Describe(engine::Fields<InventoryFeedingZone>& fields) {
  fields.Inherit<InventoryZone>();
  ENGINE_FIELDS(fields, _iCollectableContainedGameObject, ifLimitInventoryManagerGettingNum, limitNum, isSpawinningCash,
                onEnterHint, playerKeepFeedingUntilEmptyWhenLeaveZoneForPlayer, playerTag);
}
ENGINE_REGISTER(InventoryFeedingZone);

// The flag picks the layer once, here, so it must be set before the zone wakes.
void InventoryFeedingZone::OnWake() {
  engine::SetCollisionLayer(GetObject(), isSpawinningCash ? kCashDetectZoneLayer : kDetectZoneLayer);
  _pickableProvider = ConnectProvider(_iCollectableContainedGameObject);
}

void InventoryFeedingZone::OnTriggerEnter(engine::Collider& other) {
  if (!_pickableProvider) return;
  if (InventoryManager* actor = MatchingActor(other)) Admit(*actor);
  HintAtPlayer(onEnterHint, other, true);
}

// The inside list and the routine are separate. A player who left while still being fed is off the
// list but has his routine, so on his return he is listed again and the same routine goes on.
void InventoryFeedingZone::Admit(InventoryManager& actor) {
  if (!IsInside(actor)) _inventoryManagerInsideList.emplace_back(actor);
  if (IsServing(actor)) return;
  if (isSpawinningCash && HasProducts()) PickUpCashSoundPending = true;
  Serve(actor, isSpawinningCash ? FeedCash(actor) : FeedGoods(actor));
}

void InventoryFeedingZone::OnTriggerExit(engine::Collider& other) {
  if (!_pickableProvider) return;
  if (const InventoryManager* actor = MatchingActor(other)) {
    // A following player is taken off the list like anyone else. His routine then lives on stock
    // alone and ends by itself when the station is empty.
    const bool follows = playerKeepFeedingUntilEmptyWhenLeaveZoneForPlayer &&
                         actor->CanInteractorType() == InteractorType::Player && HasProducts();
    if (!follows) StopServing(*actor);
    std::erase(_inventoryManagerInsideList, actor);
  }
  HintAtPlayer(onEnterHint, other, false);
}

// Unlike leaving through the trigger, this ends the routine even for a player who would be fed
// until the stock runs out.
void InventoryFeedingZone::RemoveInventory(const InventoryManager& actor) {
  StopServing(actor);
  std::erase(_inventoryManagerInsideList, &actor);
}

// Actors with different intervals are measured against the same timer: at 0.3 a gift is due to one
// with 0.2 but not to one with 0.5.
float InventoryFeedingZone::GetSpawnInterval(const InventoryManager& actor) const {
  return actor.overrideInventoryFeedingZoneSpawnInterval ? actor.newInventoryFeedingZoneSpawnInterval
                                                         : _pickableProvider->InventoryFeedingInterval();
}

bool InventoryFeedingZone::IsInside(const InventoryManager& actor) const {
  return std::ranges::any_of(_inventoryManagerInsideList, [&](const Actor& inside) { return inside == &actor; });
}

// An actor inside an empty station keeps his routine and waits for new stock.
bool InventoryFeedingZone::HasBusinessWith(const InventoryManager* actor) const {
  return actor && (HasProducts() || IsInside(*actor));
}

bool InventoryFeedingZone::IsBlocked(const InventoryManager& actor) const {
  const PickableDefinition& kind = _pickableProvider->GetPickableDefinition();
  if (!actor.CanTakePickable(kind)) return true;
  // With limitNum 10, an actor holding 9 may still take one, and at 10 he is stopped.
  return ifLimitInventoryManagerGettingNum && actor.GetPickableCount(kind) >= limitNum;
}

// A blocked actor does not move the timer. The call that fills it still returns false, so the gift
// comes on the next one.
bool InventoryFeedingZone::WaitedFor(const InventoryManager& actor) {
  if (IsBlocked(actor)) return false;
  if (_feedingTimer >= GetSpawnInterval(actor)) return true;
  _feedingTimer += engine::Time::Delta();
  return false;
}

engine::Routine InventoryFeedingZone::FeedGoods(Actor actor) {
  while (HasBusinessWith(actor)) {
    if (WaitedFor(*actor)) GiveProduct(*actor);
    TellWhenHandsAreFull(*actor);
    co_await engine::NextFrame();
  }
}

// Full hands of other goods stop every rack, and nothing in them says why, as the full count does for the rack's own.
void InventoryFeedingZone::TellWhenHandsAreFull(InventoryManager& actor) const {
  // An actor stopped by limitNum alone still has room in his hands and gets no message.
  if (!HasProducts() || !actor.IsFull() || !IsBlocked(actor)) return;
  if (actor.GetPickableCount(_pickableProvider->GetPickableDefinition()) > 0) return;
  if (CarriedBadge* badge = actor.GetObject().Get<CarriedBadge>()) badge->HeldBackByFullHands();
}

void InventoryFeedingZone::GiveProduct(InventoryManager& actor) {
  Pickable* item = _pickableProvider->GetProduct();
  // Without an item the timer stays full, so the next one to arrive is given without a new wait.
  if (!item) return;
  _feedingTimer = 0;
  actor.AddPickable(*item);
  if (actor.GetObject().Tag() != playerTag) return;
  QvAnalyticsManager::ReportStat(Stat::loadup, item->Definition().Name(), 1);
  PlaySwapFeedback();
}

engine::Routine InventoryFeedingZone::FeedCash(Actor actor) {
  _addMoneyTotal = 0;
  while (HasBusinessWith(actor)) {
    ReportCollectedCash();
    if (WaitedFor(*actor)) GiveCash(*actor);
    co_await engine::NextFrame();
  }
}

void InventoryFeedingZone::GiveCash(InventoryManager& actor) {
  _feedingTimer = 0;
  // The timer is already cleared here, so an empty pile costs a full interval, unlike in
  // GiveProduct.
  const int notes = NotesPerGift(GetSpawnInterval(actor), engine::Time::Delta(), _pickableProvider->GetProductCount());
  if (notes == 0) return;
  for (int i = 0; i < notes; ++i) {
    if (Pickable* note = _pickableProvider->GetProduct()) GiveNote(actor, *note);
  }

  PlayCashFeedback(kPickUpCashSound);
  const auto sound = SoundManager::Instance();
  // The flag is used up even without a sound manager. Admit sets it again, so this sound marks the
  // first batch and not each one.
  if (std::exchange(PickUpCashSoundPending, false) && sound) sound->Play2DRandomSound(kPickUpCashSound);
}

void InventoryFeedingZone::GiveNote(InventoryManager& actor, Pickable& note) {
  actor.AddPickable(note);
  if (actor.GetObject().Tag() != playerTag) return;
  QvAnalyticsManager::ReportStat(Stat::pick_up_cash, note.Definition().Name(), note.CashValue());
  // A kind that is not cash counts in the statistics but not in the money total.
  if (!note.Definition().IsCash) return;
  _addMoneyTotal += note.CashValue();
  _lastAddMoneyTime = engine::Time::Unscaled();
}

// The stored money is taken to include the notes already. With 120 in store and 20 collected, the
// change is reported as 100 to 120. Clearing the total as it is read keeps a sweep from being
// reported twice.
void InventoryFeedingZone::ReportCollectedCash() {
  if (_addMoneyTotal <= 0 || engine::Time::Unscaled() - _lastAddMoneyTime <= kQuietSecondsBeforeReport) return;
  const int money = PersistenceData::Instance().CurrentStoreMoney();
  const int collected = std::exchange(_addMoneyTotal, 0);
  Analytics::MoneyChange("CollectMoneyFromGround", money - collected, money, Analytics::MoneyType::Money, false, -1);
}

}  // namespace Tolvane::Brimwork
