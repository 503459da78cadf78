/*
 * Checks a reward, works out its amount, text and icon for display, and pays it out. Type decides
 * the path: an Item goes to the wallet, Currency to the money and a Buff to a boost's seconds.
 * GetReward and GetHotelPassReward save items and money first and publish the animation after,
 * while a flying boost is paid as it lands, through OwedBoost. The two reckon currency
 * differently: the first multiplies the advert pay, the second takes RewardCount as the sum.
 */
#include "game/events/RewardData.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/BufferUIPayloadShow.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Daily {
namespace {

constexpr char kDailyLogin[] = "DailyLogin";
constexpr char kHotelPassReward[] = "HotelPassReward";

bool IsWalletItem(const std::string& id) {
  return id == PersistenceData::DIAMOND || id == PersistenceData::SKILLCOIN ||
         PersistenceData::IsTempUnlockManagerVoucher(id) || id == PersistenceData::UnlockManagerVoucher;
}

std::string MinutesText(float minutes) {
  // A boost of 90 seconds reaches this as 1.5 and shows one decimal; one of 120 seconds arrives as
  // 2 and shows none.
  const bool whole = minutes == std::floor(minutes);
  return engine::Format(whole ? "{0}{1}" : "{0:F1}{1}", minutes, TranslateUtil::GetTranslationByKey("minute"));
}

// A boost that waits for its icon is still owed when the icon never lands: the HUD may go with its store first.
// Whichever copy of the landing call goes last pays it then, without a badge, if the landing has not.
class OwedBoost {
 public:
  OwedBoost(RewardData reward, int seconds) : reward(std::move(reward)), seconds(seconds) {}
  // A copy would have an isPaid of its own and could pay the same boost again.
  OwedBoost(const OwedBoost&) = delete;
  OwedBoost& operator=(const OwedBoost&) = delete;
  ~OwedBoost() {
    if (!isPaid) reward.AddBuffSeconds(seconds);
  }

  void Land() {
    // The flag is set before GetBuff runs, so a second landing or the destructor finds the debt
    // settled.
    if (!std::exchange(isPaid, true)) reward.GetBuff(seconds);
  }

 private:
  RewardData reward;
  int seconds;
  bool isPaid = false;
};

}  // namespace

void RewardData::Describe(engine::Fields<RewardData>& fields) {
  ENGINE_FIELDS(fields, Type, RewardId, RewardCount, MoneyMultiple);
}

// mayBeEmpty relaxes only the amounts; a wrong RewardId throws either way. For Currency a
// MoneyMultiple of 0 counts as empty even when RewardCount is above 0.
void RewardData::Validate(bool mayBeEmpty) const {
  const bool isBoost = RewardId == kCarryBuff || RewardId == kMoveBuff;
  if (Type == RewardType::Buff && !isBoost) {
    throw engine::ContentError(
        engine::Format("a Buff reward needs the RewardId CarryBuff or MoveBuff, not \"{0}\"", RewardId));
  }
  if (Type == RewardType::Item && !IsWalletItem(RewardId)) {
    throw engine::ContentError(
        engine::Format("an Item reward needs a wallet item as its RewardId, not \"{0}\"", RewardId));
  }
  const bool empty = RewardCount <= 0 || (Type == RewardType::Currency && MoneyMultiple <= 0);
  if (empty && !mayBeEmpty) throw engine::ContentError("a reward needs a RewardCount and a MoneyMultiple above 0");
}

RewardData::RewardData(RewardType type, std::string rewardId, int rewardCount, float moneyMultiple)
    : Type(type), RewardId(std::move(rewardId)), RewardCount(rewardCount), MoneyMultiple(moneyMultiple) {}

std::string RewardData::GetRewardTypeString() const {
  switch (Type) {
    case RewardType::Currency:
      return "Currency";
    case RewardType::Buff:
      return "Buff";
    case RewardType::Item:
      return RewardId;
  }
  return "";
}

// With a MoneyMultiple of 1.5 and an advert pay of 200 the sum is 300, whatever RewardCount says.
// It moves with the current advert pay, so two calls at different times may differ.
int RewardData::CurrencyValue() const {
  const auto advertPay = static_cast<float>(PersistenceData::Instance().SceneData.CurrentAdCashReward);
  return engine::RoundToInt(MoneyMultiple * advertPay);
}

int RewardData::GetRewardCount() const {
  switch (Type) {
    case RewardType::Currency:
      return CurrencyValue();
    case RewardType::Buff:
      return RewardCount;
    case RewardType::Item: {
      const int minutes = PersistenceData::GetTempUnlockManagerVoucherTime(RewardId);
      // A negative time marks an item that is no timed voucher, so its count is given; a timed
      // voucher gives its minutes instead.
      return minutes < 0 ? RewardCount : minutes;
    }
  }
  return 0;
}

std::string RewardData::GetRewardCountString() const {
  if (Type == RewardType::Currency) return NumberToString::ToString(CurrencyValue());
  return GetHotelRewardCountString();
}

// Currency is RewardCount itself here, which matches what GetHotelPassReward pays;
// GetRewardCountString shows the sum scaled by the advert pay.
std::string RewardData::GetHotelRewardCountString() const {
  switch (Type) {
    case RewardType::Currency:
      return NumberToString::ToString(RewardCount);
    case RewardType::Buff:
      return MinutesText(static_cast<float>(RewardCount) / 60);
    case RewardType::Item: {
      const int minutes = PersistenceData::GetTempUnlockManagerVoucherTime(RewardId);
      return minutes < 0 ? NumberToString::ToString(RewardCount) : MinutesText(static_cast<float>(minutes));
    }
  }
  return "";
}

ui::Sprite RewardData::GetRewardIcon() const {
  const InstanceManager& store = *InstanceManager::Instance();
  return Type == RewardType::Currency ? store.GetCurrentStoreCurrencyIcons().SmallIcon
                                      : store.RewardIconSo->GetIconById(RewardId);
}

ui::Sprite RewardData::GetActivityRewardIcon() const {
  const InstanceManager& store = *InstanceManager::Instance();
  return Type == RewardType::Currency ? store.GetCurrentActivityStoreCurrencyIcons().SmallIcon
                                      : store.RewardIconSo->GetIconById(RewardId);
}

void RewardData::GetReward(bool isDouble, engine::Vec3 start) const {
  const int count = isDouble ? 2 * RewardCount : RewardCount;
  PersistenceData& save = PersistenceData::Instance();
  switch (Type) {
    case RewardType::Item:
      save.AddGlobalPlayerItem(RewardId, count, kDailyLogin);
      return FlyItem(isDouble ? 2 * count : count, start);
    case RewardType::Buff:
      return FlyBoost(count, start);
    case RewardType::Currency:
      // The sum is rounded before it is doubled, so the double is exactly twice what
      // GetRewardCount gives. The callback is turned off here, and FlyMoney passes on a call to
      // UpdateMoney for later.
      save.AddMoney(isDouble ? 2 * CurrencyValue() : CurrencyValue(), kDailyLogin, /*callback=*/false);
      return FlyMoney(isDouble, start);
  }
}

void RewardData::GetHotelPassReward(bool isDouble, std::optional<engine::Vec3> start, bool isPlayVfx) const {
  const int count = isDouble ? 2 * RewardCount : RewardCount;
  PersistenceData& save = PersistenceData::Instance();
  switch (Type) {
    case RewardType::Item:
      save.AddGlobalPlayerItem(RewardId, count, kHotelPassReward);
      if (isPlayVfx && start) FlyItem(isDouble ? 2 * count : count, *start);
      return;
    case RewardType::Buff:
      // For a boost, start alone decides: with one it flies and is paid on landing, without one
      // GetBuff pays it at once.
      return start ? FlyBoost(count, *start) : GetBuff(count);
    case RewardType::Currency:
      save.AddMoney(count, kHotelPassReward, /*callback=*/false);
      if (isPlayVfx && start) FlyMoney(isDouble, *start);
      return;
  }
}

void RewardData::GetBuff(int seconds) const {
  // A RewardId that is no boost adds nothing, so no badge is published for it either.
  if (!AddBuffSeconds(seconds)) return;
  const bool isCarry = RewardId == kCarryBuff;
  engine::EventBus::Publish(BufferUIPayloadShow{isCarry ? BoostRewardType::Carry : BoostRewardType::Movement});
}

bool RewardData::AddBuffSeconds(int seconds) const {
  PersistenceData& save = PersistenceData::Instance();
  if (RewardId == kCarryBuff) {
    save.AddCarryBufferSeconds(static_cast<float>(seconds));
  } else if (RewardId == kMoveBuff) {
    save.AddMovementBufferSeconds(static_cast<float>(seconds));
  } else {
    return false;
  }
  return true;
}

void RewardData::FlyBoost(int seconds, engine::Vec3 start) const {
  // std::function needs a callable that can be copied, so the copies share one OwedBoost. That
  // holds its own copy of the reward, since this one may be gone by the landing. If nobody keeps
  // the payload, the boost is paid as this method returns.
  auto owed = std::make_shared<OwedBoost>(*this, seconds);
  engine::EventBus::Publish(TinyAttractionPayload(start, RewardId, std::function<void()>([owed] { owed->Land(); })));
}

// For show only: both callers have put the item in the wallet by now.
void RewardData::FlyItem(int icons, engine::Vec3 start) const {
  engine::EventBus::Publish(TinyAttractionPayload(start, RewardId, icons));
}

// Is told only whether the reward is doubled, not the sum. The money is saved beforehand, so
// unlike a boost it does not hang on the landing call.
void RewardData::FlyMoney(bool isDouble, engine::Vec3 start) const {
  engine::EventBus::Publish(TinyAttractionPayload(start, TinyAttractionType::Money, isDouble ? 40 : 25,
                                                  [] { PersistenceData::Instance().UpdateMoney(); }));
}

}  // namespace Tolvane::Daily
