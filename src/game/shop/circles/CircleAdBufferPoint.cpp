/*
 * Runs a circle on the shop floor that offers the player a boost. Show places the model, opens the
 * trigger and starts the closing timer; a player who enters starts the Check routine, which polls
 * until he has stopped inside. PublishOffer then sends an AdBufferPayload over the event bus, and
 * its OnOK callback grants the boost and closes the circle. The callback can run long after the
 * offer was made, so it carries its own copy of the boost's kind and of the showing's number.
 */
#include "game/shop/circles/CircleAdBufferPoint.h"

#include <fmt/format.h>

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/Standing.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/interface/hud/BufferUI.h"
#include "game/shop/circles/AdBufferPayload.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanerAssigner.h"
#include "game/store/staff/ShelfEmployeeAssigner.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolHouse.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Brimwork::Interactables {
namespace {

using Manager = CircleAdReward::CircleAdRewardManager;

// How often the circle looks whether the player in it has stopped; he has when he has stood still since the last look.
constexpr float kCheckSeconds = 0.1f;

std::string Translate(std::string_view key) { return TranslateUtil::GetTranslationByKey(key); }

// 170 seconds give 3. Less than half a minute gives 0, which the popup takes as no duration.
int WholeMinutes(double seconds) { return engine::RoundToInt(seconds / 60); }

int AdvertCash() { return PersistenceData::Instance().SceneData.CurrentAdCashReward; }

// Called for the timed boosts only; money and diamonds are paid at once and leave nothing running.
void ShowBadge(Manager::RewardType kind) { engine::EventBus::Publish(BufferUIPayloadShow{kind}); }

// Fields that a case does not set keep their defaults, so the Cleaner and Staff offers carry no
// amount and no duration.
AdBufferPayload OfferFor(Manager::RewardType kind) {
  const CircleAdReward::CircleAdRewardSettings& settings = Manager::Settings();
  AdBufferPayload offer;
  offer.rewardType = kind;
  switch (kind) {
    case Manager::RewardType::Movement:
      offer.title = Translate("ADBuffer_Title_MovementUp");
      offer.description = Translate("ADBuffer_Description_MovementUp");
      // The setting is the rise in percent while the text gives the resulting speed: 50 reads
      // "150%".
      offer.descriptionAmount = fmt::format("{}%", settings.bufferSpeedUp + 100);
      offer.durationMinutes = WholeMinutes(settings.speedUpDuration);
      break;
    case Manager::RewardType::Money:
      offer.title = Translate("ADBuffer_Title_Money");
      offer.description = Translate("ADBuffer_Description_Money");
      offer.descriptionAmount = "+" + NumberToString::ToString(AdvertCash());
      break;
    case Manager::RewardType::Carry:
      offer.title = Translate("ADBuffer_Title_CapacityUp");
      offer.description = Translate("ADBuffer_Description_CapacityUp");
      offer.descriptionAmount = fmt::format("+{}", settings.carryItemsUp);
      offer.durationMinutes = WholeMinutes(settings.carryUpDuration);
      break;
    case Manager::RewardType::Security: {
      // The store index counts from 0 and the translation keys from 1, so index 0 asks for
      // "ADBuffer_Title_Security_Store1". The festival store has a key of its own, ending in
      // "StoreActivity".
      const std::string store =
          IsInFestivalStore() ? "Activity" : std::to_string(ConfigManager::CurrentStoreIndex() + 1);
      offer.title = Translate("ADBuffer_Title_Security_Store" + store);
      offer.description = Translate("ADBuffer_Description_Security");
      offer.descriptionAmount = Translate("ADBuffer_Amount_Security");
      offer.durationMinutes = WholeMinutes(settings.securityUpDuration);
      break;
    }
    case Manager::RewardType::Diamond:
      offer.title = Translate("ADBuffer_Title_Diamond");
      offer.description = Translate("ADBuffer_Description_Diamond");
      offer.descriptionAmount = fmt::format("+{}", settings._addDiamondValue);
      // One flying icon for each diamond: a value of 5 reads "+5" and sends 5 icons.
      offer.count = settings._addDiamondValue;
      break;
    case Manager::RewardType::Cleaner:
      offer.title = Translate("ADBuffer_Title_Cleaner");
      offer.description = Translate("ADBuffer_Description_Cleaner");
      break;
    case Manager::RewardType::Staff:
      offer.title = Translate("ADBuffer_Title_Staff");
      offer.description = Translate("ADBuffer_Description_Staff");
      break;
    case Manager::RewardType::None:
      break;
  }
  return offer;
}

// Works from the kind alone and touches no circle, so an accepted offer can still be granted after
// its circle has closed or gone.
void GrantBoost(Manager::RewardType kind) {
  PersistenceData& save = PersistenceData::Instance();
  const auto seconds = static_cast<float>(Manager::DurationSeconds(kind));
  const StaffManager& staff = StaffManager::Instance();
  switch (kind) {
    case Manager::RewardType::Movement:
      save.AddMovementBufferSeconds(seconds);
      return ShowBadge(kind);
    case Manager::RewardType::Money:
      return save.AddMoney(AdvertCash(), "ADBuffer", false, false);
    case Manager::RewardType::Carry:
      save.AddCarryBufferSeconds(seconds);
      return ShowBadge(kind);
    case Manager::RewardType::Security:
      save.AddSecurityBufferSeconds(seconds);
      return ShowBadge(kind);
    case Manager::RewardType::Diamond:
      ++Account().DiamondBuffCollectTime;
      return save.AddDiamond(Manager::AddDiamondValue(), "ADBuffer_Diamond", false, false);
    case Manager::RewardType::Cleaner:
      save.AddCleanerBufferSeconds(seconds);
      // The assigner may be missing; then only the effect is skipped, as the seconds have been
      // added already.
      if (staff.cleanerAssigner) staff.cleanerAssigner->GetClosetCleanerPlayUpgradeVFX();
      return ShowBadge(kind);
    case Manager::RewardType::Staff:
      save.AddStaffBufferSeconds(seconds);
      if (staff.shelfEmployeeAssigner) staff.shelfEmployeeAssigner->GetCloseStaffPlayUpgradeVFX();
      return ShowBadge(kind);
    case Manager::RewardType::None:
      return;
  }
}

}  // namespace

void CircleAdBufferPoint::Describe(engine::Fields<CircleAdBufferPoint>& fields) {
  ENGINE_FIELDS(fields, rewardFlag, trigger, TriggerDistance);
}

ENGINE_REGISTER(CircleAdBufferPoint);

// The trigger stays off until Show, so walking over an empty circle starts nothing.
void CircleAdBufferPoint::OnWake() {
  if (trigger) trigger->SetEnabled(false);
}

void CircleAdBufferPoint::OnEnable() {
  if (const auto manager = Manager::Instance()) manager->RegisterCircleAdBufferPoint(*this);
}

// The manager was given a reference to this point, so the point signs off when it is disabled.
void CircleAdBufferPoint::OnDisable() {
  if (const auto manager = Manager::Instance()) manager->UnRegisterCircleAdBufferPoint(*this);
}

// May be called again while the circle is still shown, so it first ends what the last showing left
// running: the check, the subscription and the timer.
void CircleAdBufferPoint::Show(RewardType shownKind, engine::Object& shownModel, float showTime) {
  check.Stop();
  if (const auto store = InstanceManager::Instance()) {
    // Removed before it is added, or a second Show without a Close between would subscribe twice.
    store->OnPurchaseSuccess.Remove(*this);
    store->OnPurchaseSuccess.Add(*this, &CircleAdBufferPoint::OnPurchaseSuccess);
  }
  shownModel.SetParent(&GetObject(), false);
  // The local transform is reset because the model may bring one from where it was used before.
  shownModel.SetLocalPosition(engine::Vec3(0));
  shownModel.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  shownModel.SetLocalScale(engine::Vec3(1));
  model = shownModel;
  isShown = true;
  // Numbers the showings, so that an offer made in showing 3 cannot close showing 4 when it is
  // answered late.
  ++showings;
  kind = shownKind;
  if (trigger) trigger->SetEnabled(true);
  // The old timer would otherwise cut the new showing short.
  closeTimer.Stop();
  closeTimer = After(showTime, [this] { Close(); });
}

// Reached in three ways: the time runs out, the offer is taken, or a purchase makes the boost
// pointless.
void CircleAdBufferPoint::Close() {
  closeTimer.Stop();
  check.Stop();
  if (const auto store = InstanceManager::Instance()) store->OnPurchaseSuccess.Remove(*this);
  isShown = false;
  if (trigger) trigger->SetEnabled(false);
  // Hidden only while it is still a child of this point; a model that has since been moved to
  // another parent may be on show there.
  if (model && model->Parent() == &GetObject()) model->SetActive(false);
}

void CircleAdBufferPoint::OnTriggerEnter(engine::Collider& other) {
  // A check already running is left alone, so a further enter event does not move the starting
  // position.
  if (other.GetObject().Tag() != "Player" || check.Running()) return;
  auto* player = other.GetObject().Get<InventoryManager>();
  if (!player) return;
  // Check measures from here how far in the player has walked.
  OnEnterPosition = other.GetObject().Position();
  check = StartRoutine(Check(player));
}

// Leaving ends the polling, and the next entry starts afresh from its own position.
void CircleAdBufferPoint::OnTriggerExit(engine::Collider& other) {
  if (other.GetObject().Tag() == "Player") check.Stop();
}

// Ends when the circle closes, when the player object is gone or after one offer. A player who
// turns the offer down has to enter again to get another.
engine::Routine CircleAdBufferPoint::Check(engine::Ref<InventoryManager> player) {
  while (isShown && player) {
    // The squared distance is compared, so a TriggerDistance of 4 is reached 2 units from where
    // the player entered.
    const bool farEnoughIn =
        engine::SquaredDistance(player->GetObject().Position(), OnEnterPosition) >= TriggerDistance;
    // Standing still under a window or a lesson's mask is no stop at the circle: the offer waits until the player
    // is back in the store, so that it never covers what the player has open.
    const bool free =
        UIJoystick::Flags().EnableForSetting && UIJoystick::EnableForPopPanel() && UIJoystick::EnableFortutorial();
    // A finger on the stick is no stop, even where it takes him nowhere: resting on it, or pushing him against a hedge,
    // he is still steering, and the offer waits until he lets go.
    const bool stopped = Standing::HasStood(player->GetObject(), kCheckSeconds);
    if (farEnoughIn && free && player->IsInteractable() && stopped) {
      PublishOffer();
      co_return;
    }
    co_await engine::Seconds(kCheckSeconds);
  }
}

// Kind and showing number are copied now because the circle may be showing another boost by the
// time the popup is answered.
void CircleAdBufferPoint::PublishOffer() {
  AdBufferPayload offer = OfferFor(kind);
  offer.OnOK = [this, self = engine::Ref(this), offered = kind, showing = showings](float /*secondsWatched*/) {
    // Granted before any test of the circle: an offer once taken is paid out even if its time has
    // run out meanwhile.
    GrantBoost(offered);
    // `self` has to be tested first, since reading `showings` goes through `this`, which is gone
    // once the component is destroyed.
    if (self && showing == showings) Close();
  };
  engine::EventBus::Publish(std::move(offer));
}

void CircleAdBufferPoint::OnPurchaseSuccess() {
  // A permanent purchase outdates only the boost it matches: bought speed closes a Movement circle
  // but leaves a Carry circle open. The other kinds have no such purchase here and stay.
  const bool outdated = (kind == RewardType::Movement && Account().HasPurchasePermanentIncreaseSpeed()) ||
                        (kind == RewardType::Carry && Account().HasPurchasePermanentIncreaseCapacity()) ||
                        (kind == RewardType::Security && PatrolHouse::IsCurrentStorePatrolHasPurchase());
  if (outdated) Close();
}

}  // namespace Tolvane::Brimwork::Interactables
