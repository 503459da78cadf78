/*
 * Carries out a rebirth and works out the figures shown around it. PerformRebirth checks the
 * limit, has RecordRebirth change and save the account, and only then empties the floor. A refusal
 * at either of the first two steps leaves the account as it was. The level and bar functions are
 * plain arithmetic on the lists they are given.
 */
#include "game/progression/map/Rebirth.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/progression/map/StoreChain.h"
#include "game/progression/offline/OfflineRewardPanel.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/util/Debug.h"
#include "platform/SaveFileStore.h"

namespace Tolvane {
namespace {

bool RecordRebirth(int storeIdx) {
  PersistenceData& save = PersistenceData::Instance();
  // Copied before the first change, so that a failed save can put the whole account back. Any new
  // change to GlobalData belongs below this line.
  globalData accountBefore = save.GlobalData;
  UnlockStoreAfter(storeIdx);
  TutorialCommonTrigger::PublishAndSave("Rebirthed");
  // Must come before IncreaseRebirthCount: NextRebirthReward adds one to the count it reads, so
  // afterwards it would pay for the rebirth after this one.
  save.AddMoneyByStoreIdx(NextRebirthReward(storeIdx), storeIdx, "RebirthReward");
  save.GetStoreDataGlobalByIdx(storeIdx).RebirthStore();
  save.IncreaseRebirthCount(storeIdx);
  if (save.SaveRebirth(storeIdx) != PersistenceData::SaveResult::Failed) return true;
  save.GlobalData = std::move(accountBefore);
  return false;
}

// The rebirth has been paid by now, and its save has emptied the floor's record when it was written, so it goes ahead
// even if the old floor cannot be cleared.
void EmptyTheFloor(int storeIdx) {
  PersistenceData& save = PersistenceData::Instance();
  try {
    save.ClearSceneSaveForReBirth(storeIdx);
  } catch (const platform::SaveFileError& error) {
    Debug::LogException(error);
  }
  // Only the store being played is loaded again here.
  if (storeIdx == ConfigManager::CurrentStoreIndex()) save.DoLoadSceneData(storeIdx);
}

}  // namespace

void FillRateArea::Describe(engine::Fields<FillRateArea>& fields) { ENGINE_FIELDS(fields, low, high); }

int LevelOfCycle(std::span<const int> levels, int rebirthsDone) {
  // Past the end the last entry holds: with levels 10, 20, 30 and five rebirths done, the index is
  // min(5, 2) = 2, which gives 30.
  return levels.empty() ? 0 : levels[std::min<std::size_t>(rebirthsDone, levels.size() - 1)];
}

// Thresholds must ascend. With thresholds 10, 20 and areas 0 to 0.5 and 0.6 to 1, level 15 falls
// in cycle 1, halfway from 10 to 20, and fills 0.8. Level 10 still belongs to cycle 0 and fills
// 0.5; level 21 is past the last threshold and fills the bar.
float RebirthBarFill(int level, std::span<const int> thresholds, std::span<const FillRateArea> areas) {
  const std::size_t cycle = std::ranges::lower_bound(thresholds, level) - thresholds.begin();
  if (cycle == thresholds.size()) return 1;
  if (cycle >= areas.size()) throw engine::InvalidOperation("fillRateArea is not enough");
  const int from = cycle == 0 ? 0 : thresholds[cycle - 1];
  const float progress = static_cast<float>(level - from) / static_cast<float>(thresholds[cycle] - from);
  // The first cycle starts from 0, whatever low its area has.
  return engine::Lerp(cycle == 0 ? 0 : areas[cycle].low, areas[cycle].high, progress);
}

bool IsRebornPastTheLimit(int storeIdx, int rebirths) {
  // A count equal to RebirthMaxLevel is still allowed.
  return rebirths > OfflineRewardPanel::RebirthMaxLevel &&
         ConfigManager::LevelMapperConfigDatabase().IsMainStore(storeIdx);
}

bool HoldRebirthsToTheLimit(globalData& account) {
  bool held = false;
  for (auto& [storeIdx, store] : account.GlobalStoreDatas) {
    if (!IsRebornPastTheLimit(storeIdx, store.RebirthLevel)) continue;
    Debug::LogErrorFormat("Store {0} was saved with {1} rebirths, more than it can have; it keeps {2}.", storeIdx,
                          store.RebirthLevel, OfflineRewardPanel::RebirthMaxLevel);
    store.RebirthLevel = OfflineRewardPanel::RebirthMaxLevel;
    held = true;
  }
  return held;
}

int NextRebirthReward(int storeIdx) {
  const int rebirth = PersistenceData::Instance().GetRebirthCount(storeIdx) + 1;
  return engine::Saturate(ConfigStoresManager::Store(storeIdx).StoreLevelConfigDatabase().GetRebirthReward(rebirth));
}

void ReportRebirthChoice(int storeIdx, bool isAccepted) {
  Analytics::CreateEvent("prestage_choose")
      .Record("i_store_idx", storeIdx)
      .Record("i_store_level", PersistenceData::Instance().GetStoreDataGlobalByIdx(storeIdx).StoreLevel())
      .Record("b_choose_prestage", isAccepted)
      .Send(Analytics::ReportPlatform::EventAnalytics);
}

// The account reaches the disk before the store's file goes, so that a kill in between costs the player nothing.
bool PerformRebirth(int storeIdx) {
  // Tests the count as it would be after this rebirth, before anything is changed.
  if (IsRebornPastTheLimit(storeIdx, PersistenceData::Instance().GetRebirthCount(storeIdx) + 1)) {
    Debug::LogErrorFormat("Store {0} has had all its rebirths.", storeIdx);
    return false;
  }
  if (!RecordRebirth(storeIdx)) return false;
  ReportRebirthChoice(storeIdx, true);
  // Set only once the save has gone through, so a refused rebirth leaves spawning alone.
  InstanceManager::Instance()->StopSpawnMoneyDuringLoadingScene = true;
  EmptyTheFloor(storeIdx);
  return true;
}

}  // namespace Tolvane
