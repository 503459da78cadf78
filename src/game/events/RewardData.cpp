#include "game/events/RewardData.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane::Daily {
namespace {

std::string MinutesText(float minutes) {
  const bool whole = minutes == std::floor(minutes);
  return engine::Format(whole ? "{0}{1}" : "{0:F1}{1}", minutes, TranslateUtil::GetTranslationByKey("minute"));
}

}  // namespace

void RewardData::Describe(engine::Fields<RewardData>& fields) {
  ENGINE_FIELDS(fields, Type, RewardId, RewardCount, MoneyMultiple);
}

ui::Sprite RewardData::GetRewardIcon() const {
  const InstanceManager& store = *InstanceManager::Instance();
  return Type == RewardType::Currency ? store.GetCurrentStoreCurrencyIcons().SmallIcon
                                      : store.RewardIconSo->GetIconById(RewardId);
}

std::string RewardData::GetRewardCountString() const {
  switch (Type) {
    case RewardType::Currency: {
      const auto advertPay = static_cast<float>(PersistenceData::Instance().SceneData.CurrentAdCashReward);
      return NumberToString::ToString(engine::RoundToInt(MoneyMultiple * advertPay));
    }
    case RewardType::Buff:
      return MinutesText(static_cast<float>(RewardCount) / 60);
    case RewardType::Item: {
      const int minutes = PersistenceData::GetTempUnlockManagerVoucherTime(RewardId);
      return minutes < 0 ? NumberToString::ToString(RewardCount) : MinutesText(static_cast<float>(minutes));
    }
  }
  return "";
}

void RewardData::GetHotelPassReward(bool isDouble) const {
  const int count = isDouble ? 2 * RewardCount : RewardCount;
  switch (Type) {
    case RewardType::Currency:
      return PersistenceData::Instance().AddMoney(count, "HotelPassReward", /*callback=*/false);
    case RewardType::Buff:
      return GetBuff(count);
    case RewardType::Item:
      return PersistenceData::Instance().AddGlobalPlayerItem(RewardId, count, "HotelPassReward");
  }
}

void RewardData::GetBuff(int seconds) const {
  if (RewardId == kCarryBuff) {
    PersistenceData::Instance().AddCarryBufferSeconds(static_cast<float>(seconds));
  } else if (RewardId == kMoveBuff) {
    PersistenceData::Instance().AddMovementBufferSeconds(static_cast<float>(seconds));
  }
}

}  // namespace Tolvane::Daily
