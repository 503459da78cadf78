#include "game/events/RewardData.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane::Daily {

void RewardData::Describe(engine::Fields<RewardData>& fields) {
  ENGINE_FIELDS(fields, Type, RewardId, RewardCount, MoneyMultiple);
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
