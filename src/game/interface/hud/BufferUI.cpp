/*
 * Drives a HUD badge that shows the time left of one boost, chosen by rewardType, and hides when
 * that time falls below zero. Init subscribes the badge to the event that CheckBufferUI publishes,
 * and OnStart starts a routine that calls UpdateData each frame. That routine is started on the
 * store's InstanceManager and not on the badge, which can be inactive, so OnDestroy has to stop
 * it.
 */
#include "game/interface/hud/BufferUI.h"

#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/thieves/PatrolHouse.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane::TopUI {
namespace {

using Manager = CircleAdReward::CircleAdRewardManager;

// A permanent purchase ends the timed boost that it replaces, for good.
void CancelReplacedBoost(BufferUI::RewardType kind) {
  // Movement and Carry keep their end times in the account, Security in the current store's data.
  // UpdateData calls this each frame, so a boost granted after the purchase is cancelled too.
  switch (kind) {
    case BufferUI::RewardType::Movement:
      if (Account().HasPurchasePermanentIncreaseSpeed()) Account().MovementBufferFinishRealPlayTime = kNoBoost;
      return;
    case BufferUI::RewardType::Carry:
      if (Account().HasPurchasePermanentIncreaseCapacity()) Account().CarryBufferFinishRealPlayTime = kNoBoost;
      return;
    case BufferUI::RewardType::Security:
      if (PatrolHouse::IsCurrentStorePatrolHasPurchase()) {
        PersistenceData::Instance().CurrentStoreDataGlobal().SecurityBufferFinishRealPlayTime = kNoBoost;
      }
      return;
    default:
      return;
  }
}

}  // namespace

void BufferUI::Describe(engine::Fields<BufferUI>& fields) { ENGINE_FIELDS(fields, rewardType, timeText, fillImage); }

ENGINE_REGISTER(BufferUI);

double BufferUI::TimeLeft(RewardType kind) {
  switch (kind) {
    case RewardType::Movement:
      return Misc::RealTimer::GetRemainMovementUpTime();
    case RewardType::Carry:
      return Misc::RealTimer::GetRemainCarryUpTime();
    case RewardType::Security:
      return Misc::RealTimer::GetRemainSecurityUpTime();
    case RewardType::Cleaner:
      return Misc::RealTimer::GetRemainCleanerUpTime();
    case RewardType::Staff:
      return Misc::RealTimer::GetRemainStaffUpTime();
    default:
      // Zero passes neither the test for showing, above 0, nor the one for hiding, below 0.
      return 0;
  }
}

// Only badges whose Init has run hear this. Security is not announced here.
void BufferUI::CheckBufferUI() {
  for (const RewardType kind : {RewardType::Carry, RewardType::Movement, RewardType::Cleaner, RewardType::Staff}) {
    if (TimeLeft(kind) > 0) engine::EventBus::Publish(BufferUIPayloadShow{kind});
  }
}

void BufferUI::Init() {
  if (TimeLeft(rewardType) > 0) {
    GetObject().SetActive(true);
    UpdateData();
  }
  // Init may run again to refresh the badge, but it subscribes once. This happens even for an
  // inactive badge, which needs the event to come back.
  if (std::exchange(isSubscribed, true)) return;
  engine::EventBus::Subscribe<BufferUIPayloadShow>(*this,
                                                   [this](const BufferUIPayloadShow& payload) { Show(payload); });
}

void BufferUI::OnStart() {
  if (const auto store = InstanceManager::Instance()) tick = store->StartLastingRoutine(Tick(this));
  const bool selfTimed = rewardType == RewardType::Movement || rewardType == RewardType::Carry ||
                         rewardType == RewardType::Cleaner || rewardType == RewardType::Staff;
  // A Security badge starts hidden whatever time it has left; the others hide only if theirs is
  // below zero.
  if (!selfTimed || TimeLeft(rewardType) < 0) GetObject().SetActive(false);
}

void BufferUI::OnDestroy() {
  tick.Stop();
  engine::EventBus::Unsubscribe<BufferUIPayloadShow>(*this);
}

void BufferUI::Show(const BufferUIPayloadShow& payload) {
  if (payload.rewardType == rewardType) GetObject().SetActive(true);
}

// The badge is passed as a reference and tested each frame, since the routine could outlast it.
engine::Routine BufferUI::Tick(engine::Ref<BufferUI> badge) {
  while (badge) {
    badge->UpdateData();
    co_await engine::NextFrame();
  }
}

void BufferUI::UpdateData() {
  // Cancelling comes first so that the time read below already reflects it.
  CancelReplacedBoost(rewardType);
  const bool known = rewardType == RewardType::Movement || rewardType == RewardType::Carry ||
                     rewardType == RewardType::Security || rewardType == RewardType::Cleaner ||
                     rewardType == RewardType::Staff;
  const double left = known ? TimeLeft(rewardType) : 0;
  const double full = known ? Manager::DurationSeconds(rewardType) : 0;
  // This only hides the badge; Show or Init brings it back.
  if (left < 0) {
    GetObject().SetActive(false);
    return;
  }
  // With 45 seconds left of 180 the fill is 0.25. A zero duration gives an empty fill instead of a
  // division by zero.
  if (fillImage) fillImage->SetFill(full > 0 ? static_cast<float>(left / full) : 0);
  if (timeText) timeText->SetText(Utils::UITimeUtils::TimeFormatToMinuteSecond(left));
}

}  // namespace Tolvane::TopUI
