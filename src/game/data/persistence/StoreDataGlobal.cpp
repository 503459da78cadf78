/*
 * Keeps one store's money, offline income, upgrade flags and pass rewards. Offline time has two
 * parts: the minutes already folded into TotalOffineMinutes, and the time since QuitTimeStamp. A
 * refresh moves the second into the first, while a payout adds the money and then resets both, so
 * that no minute is paid twice. The flag vectors start empty and must be grown by the Init methods
 * before the searches find anything in them.
 */
#include "game/data/persistence/StoreDataGlobal.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/MoneyRules.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"

namespace Tolvane {
namespace {

// Only lengthens: {true} grown to 3 becomes {true, false, false}, and a count below the present
// size drops no saved flag.
void GrowTo(std::vector<bool>& flags, int count) {
  if (std::ssize(flags) < count) flags.resize(count);
}

}  // namespace

void StoreDataGlobal::Describe(engine::Fields<StoreDataGlobal>& fields) {
  ENGINE_FIELDS(fields, StoreIdx, QuitTimeStamp, TotalOffineMinutes, Money, TotalIncoming, Star, RebirthLevel,
                isUnlockNextStore, IsAreaManagerShow, SecurityBufferFinishRealPlayTime,
                AreaManagerBufferFinishRealPlayTimeDic, AreaManagerBufferMaxTimeDic, IDtoPickableMoney,
                IDtoPickableMoneyModelNum, OfflineRewardSpeed, OfflineRewardLimit, IsPurchaseRemoveADInExpertPass,
                IsPurchaseRemoveADInElitePass, IsBuyStoreExpertPass, IsBuyStoreElitePass, StorePassFreeRewards,
                StorePassExpertRewards, StorePassEliteRewards, CurPassDiscountTimeStamp, NextPassDiscountTimeStamp,
                OfflineUpgradeState, ExtraSpeed, SceneShopSaveData, SceneRealPlayTimeTotalAtStartup);
}

int StoreDataGlobal::StoreLevel() const {
  return ConfigStoresManager::Store(StoreIdx).StoreLevelConfigDatabase().GetStarAtLevel(Star);
}

void StoreDataGlobal::AddMoney(int delta, const std::string& eventName, bool isPay) {
  const int before = Money;
  Money = SaturatingAdd(Money, delta);
  // The 64-bit total takes the whole delta even where Money has saturated.
  TotalIncoming += delta;
  Analytics::MoneyChange(eventName, before, Money, Analytics::MoneyType::Money, isPay, StoreIdx);
}

// The new value is built in full before it is assigned, so it can still read the old fields. A
// field that is not named here falls back to its default; QuitTimeStamp becomes 0, which counts as
// no time away.
void StoreDataGlobal::ClearData() {
  *this = {.StoreIdx = StoreIdx,
           .TotalIncoming = TotalIncoming,
           .RebirthLevel = RebirthLevel,
           .IsAreaManagerShow = IsAreaManagerShow,
           .SecurityBufferFinishRealPlayTime = SecurityBufferFinishRealPlayTime,
           .IsPurchaseRemoveADInExpertPass = IsPurchaseRemoveADInExpertPass,
           .IsPurchaseRemoveADInElitePass = IsPurchaseRemoveADInElitePass,
           .IsBuyStoreExpertPass = IsBuyStoreExpertPass,
           .IsBuyStoreElitePass = IsBuyStoreElitePass};
}

void StoreDataGlobal::RebirthStore() {
  ResetStoreOfflineInfo();
  OfflineRewardSpeed = 0;
  OfflineRewardLimit = 0;
  IDtoPickableMoney.clear();
  IDtoPickableMoneyModelNum.clear();
}

void StoreDataGlobal::RefreshStoreOfflineInfo() {
  // Must come before the stamp moves, because the calculation reads the old stamp. In the other
  // order the time away would be lost.
  TotalOffineMinutes = SaturatingAdd(TotalOffineMinutes, CalculateLastOfflineMinutes());
  QuitTimeStamp = ServerTimeLoader::TsInSec();
}

void StoreDataGlobal::ResetStoreOfflineInfo() {
  TotalOffineMinutes = 0;
  QuitTimeStamp = ServerTimeLoader::TsInSec();
}

int StoreDataGlobal::CalculateLastOfflineMinutes() const {
  if (QuitTimeStamp == 0) return 0;
  // Both times become double before the subtraction, so an extreme stamp cannot overflow int64_t.
  // A stamp 600 seconds ago gives 10 minutes, and one 600 seconds ahead gives -10.
  return engine::Saturate((static_cast<double>(ServerTimeLoader::TsInSec()) - static_cast<double>(QuitTimeStamp)) / 60);
}

int StoreDataGlobal::GetTotalOfflineRewardSpeed() const {
  const int speed = SaturatingAdd(OfflineRewardSpeed, ExtraSpeed);
  try {
    const auto& managers = ConfigStoresManager::Store(StoreIdx).AreaManagerStaffDataBase();
    // A speed of 100 with 20 extra and a multiplier of 1.5 gives 180.
    return engine::RoundToInt(static_cast<float>(speed) * managers.GetAllAreaManagerExtraOfflineCashMultiply());
  } catch (const std::exception&) {
    // Managers can only be asked about inside a store that has some.
    return speed;
  }
}

int StoreDataGlobal::GetOfflineMoney() const {
  // The current store folded its time away into the minutes when its scene started.
  const bool isCurrent = ConfigManager::LastStoreIndex() == StoreIdx;
  // With 30 minutes folded and 10 since the stamp, another store counts 40 and the current one 30.
  // The sum is made in 64 bits because two large ints could overflow.
  const int64_t minutes = int64_t{TotalOffineMinutes} + (isCurrent ? 0 : CalculateLastOfflineMinutes());
  const float guardBonus = SceneShopSaveData.hasPurchasePatrol ? GlobalSetting("ThiefStealMoneyFactor", 0.1f) : 0;
  return OfflineIncome(GetTotalOfflineRewardSpeed(), minutes, OfflineRewardLimit, guardBonus);
}

int StoreDataGlobal::GetStorageMoney() const {
  // Wide enough that many full piles cannot overflow before the result is cut to the range of int.
  int64_t sum = 0;
  for (const auto& [pile, money] : IDtoPickableMoney) sum += money;
  return engine::Saturate(sum);
}

int StoreDataGlobal::GetStorageAndOfflineMoney() const { return SaturatingAdd(GetStorageMoney(), GetOfflineMoney()); }

void StoreDataGlobal::CollectStorageAndOfflineMoney() {
  // The amount has to be taken before the piles and the minutes are cleared. The piles keep their
  // entries at 0, whereas a rebirth removes them.
  AddMoney(GetStorageAndOfflineMoney(), "CollectStorageAndOfflineMoney");
  for (auto& [pile, money] : IDtoPickableMoney) money = 0;
  for (auto& [pile, models] : IDtoPickableMoneyModelNum) models = 0;
  ResetStoreOfflineInfo();
}

void StoreDataGlobal::CollectOfflineMoney(float multiple, const std::string& eventName) {
  // The multiple applies to offline income alone: 200 waiting at a multiple of 2 adds 400, and the
  // money on the floor stays there.
  AddMoney(engine::RoundToInt(static_cast<float>(GetOfflineMoney()) * multiple), eventName);
  ResetStoreOfflineInfo();
}

void StoreDataGlobal::InitOfflineUpgradeState(int count) { GrowTo(OfflineUpgradeState, count); }

std::pair<int, int> StoreDataGlobal::GetFirstTwoOfflineUpgradeIdx() const {
  const int first = GetNextOfflineUpgradeIdx(-1);
  // Flags {true, false, true, false} give {1, 3}. When the first search finds nothing, the second
  // starts from the beginning again and also gives -1.
  return {first, GetNextOfflineUpgradeIdx(first)};
}

int StoreDataGlobal::GetNextOfflineUpgradeIdx(int startIdx) const {
  for (int idx = std::max(startIdx + 1, 0); idx < std::ssize(OfflineUpgradeState); ++idx) {
    if (!OfflineUpgradeState[idx]) return idx;
  }
  return -1;
}

// The level 0 mark must be set while the free track is still empty, since growing it would fill
// that place with false. On a new store a count of 3 gives {true, false, false} on the free track
// and three false flags on each paid one.
void StoreDataGlobal::InitHotelPassUpgradeState(int count) {
  // The free track has nothing to collect at level 0.
  if (StorePassFreeRewards.empty() && count > 0) StorePassFreeRewards.push_back(true);
  GrowTo(StorePassFreeRewards, count);
  GrowTo(StorePassExpertRewards, count);
  GrowTo(StorePassEliteRewards, count);
}

bool StoreDataGlobal::HasUncollectedHotelPassRewards() const { return !UncollectedHotelPassRewards().empty(); }

StoreDataGlobal::PassReward StoreDataGlobal::FindLastUncollectedHotelPassReward() const {
  const std::vector<PassReward> rewards = UncollectedHotelPassRewards();
  // The list is ordered by level and then by track, so its last entry is the highest level, with
  // Elite ahead of Expert and Expert ahead of Free. An empty list gives level 0 on the free track,
  // so ask HasUncollectedHotelPassRewards first.
  return rewards.empty() ? PassReward{} : rewards.back();
}

std::vector<StoreDataGlobal::PassReward> StoreDataGlobal::UncollectedHotelPassRewards() const {
  std::vector<PassReward> rewards;
  // The store's level may pass the end of the track: level 7 with 5 flags stops at 4. An empty
  // track gives -1, and the loop does not run.
  const int top = std::min(StoreLevel(), static_cast<int>(StorePassFreeRewards.size()) - 1);
  for (int level = 0; level <= top; ++level) {
    if (!StorePassFreeRewards[level]) rewards.push_back({level, PassTrack::Free});
    // Throws if a bought track is shorter than the free one, so the three must be grown together.
    if (IsBuyStoreExpertPass && !StorePassExpertRewards.at(level)) rewards.push_back({level, PassTrack::Expert});
    if (IsBuyStoreElitePass && !StorePassEliteRewards.at(level)) rewards.push_back({level, PassTrack::Elite});
  }
  return rewards;
}

}  // namespace Tolvane
