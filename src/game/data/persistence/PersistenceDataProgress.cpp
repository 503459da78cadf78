/*
 * Answers questions about the player's progress and changes it in memory: hired staff, unlock
 * pads, money on the floor, store locks and timed boosts. What belongs to the loaded store is in
 * SceneData, what belongs to the account in GlobalData; only a question about another store's
 * unlocks goes to a save file. Boosts are kept as the clock reading at which they end, not as time
 * left, so each Add method works with the RealTimer clock that the boost is later compared with.
 */
#include <algorithm>

#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/MoneyRules.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/data/persistence/RecordFile.h"
#include "game/services/analytics/Analytics.h"
#include "game/util/Lookup.h"
#include "platform/Attribution.h"

namespace Tolvane {
namespace {

// A slot may be in the map without being hired, so the map's size would not do.
int CountHired(const std::map<int, StaffData>& staff) {
  return static_cast<int>(std::ranges::count_if(staff, [](const auto& slot) { return slot.second.UnlockState; }));
}

// A null pointer means that no progress was ever recorded for the row, which counts as locked.
bool IsDone(const UnlockConfig::SaveData* progress) { return progress && progress->IsUnlocked; }

// Activity stores are not reported. Names count from 1, so index 2 is sent as attr_store3. The try
// also covers the config lookup, so that SetSceneLocked still gets to open the store if the lookup
// throws.
void ReportStoreUnlocked(int index) {
  try {
    if (ConfigManager::LevelMapperConfigDatabase().GetLevelMapperConfig(index).IsActivity()) return;
    const std::string name = engine::Format("attr_store{0}", index + 1);
    Platform().attribution.SendEvent(name, {});
    Analytics::CreateEvent(name, Analytics::ReportLevel::Basic).Send(Analytics::ReportPlatform::TrackingSdk);
  } catch (const std::exception&) {
    // The store opens whether or not anyone hears of it.
  }
}

// Stores the list has not reached yet are added as locked: with 2 entries and index 4 it grows to
// 5, and entries 2 to 4 are true.
void GrowLocksToHold(std::vector<bool>& locks, int index) {
  if (index >= std::ssize(locks)) locks.resize(index + 1, true);
}

// A negative end means no boost, so the time starts at now; otherwise it is added to the end
// already set. At now = 100, 30 seconds turn an end of -1 into 130 and an end of 120 into 150.
void ExtendBoost(double& end, double now, float seconds) { end = (end < 0 ? now : end) + seconds; }

}  // namespace

int PersistenceData::GetShelfEmployeeTotalUpgradeCount(int idx) {
  return GetShelfEmployeeMoveSpeedLevel(idx) + GetShelfEmployeeCapacityLevel(idx);
}

bool PersistenceData::HasEnoughUnlockShelfEmployee(int requireCount) const {
  return CountHired(SceneData.Dic_ShelfEmployeeData) >= requireCount;
}

int PersistenceData::GetCleanerTotalUpgradeCount(int idx) {
  return GetCleanerMoveSpeedLevel(idx) + GetCleanerCapacityLevel(idx);
}

bool PersistenceData::HasAnyUnlockCleaner() const { return CountHired(SceneData.Dic_CleanerData) > 0; }

// Creates an empty record when there is none, so it is for writing. The getters use FindProgress
// instead, which leaves the maps as they are.
UnlockConfig::SaveData& PersistenceData::ProgressOf(const UnlockKey& row) {
  return SceneData.BranchOrderIDToConfigSaveDataDic[row.branch][row.order][row.ID];
}

void PersistenceData::SetUnlocked(int branch, int order, const std::string& id, bool unlocked) {
  SetUnlocked({branch, order, id}, unlocked);
}

bool PersistenceData::IsUnlocked(int branch, int order, const std::string& id) const {
  return IsDone(SceneData.FindProgress(branch, order, id));
}

// Answers for the store of LastStoreIndex only; a row of another store gives false even if it is
// unlocked there. IsUnlockedInAllSceneData covers the other stores.
bool PersistenceData::IsUnlocked(const BranchOrderID& row) const {
  return ConfigManager::LastStoreIndex() == row.storeIdx && IsUnlocked(row.branch, row.order, row.ID);
}

// The current store is answered from memory, which may be ahead of its file. For another store
// each call reads and decodes that store's file, so it is costly in a loop; a store without a file
// has nothing unlocked.
bool PersistenceData::IsUnlockedInAllSceneData(int storeIdx, int branch, int order, const std::string& id) const {
  if (ConfigManager::LastStoreIndex() == storeIdx) return IsUnlocked(branch, order, id);
  const auto stored = RecordFile::Read<sceneData>(GetSceneSaveName(storeIdx));
  return stored && IsDone(stored->FindProgress(branch, order, id));
}

int PersistenceData::GetUnlockerHasSpendMoney(const UnlockKey& pad) const {
  const auto* progress = SceneData.FindProgress(pad.branch, pad.order, pad.ID);
  return progress ? progress->HasSpendMoney : 0;
}

void PersistenceData::SetUnlockerPickableHasCollectNum(const UnlockKey& pad, const std::string& kindName, int num) {
  ProgressOf(pad).PickableHasCollectNum[kindName] = num;
}

int PersistenceData::GetUnlockerPickableHasCollectNum(const UnlockKey& pad, const std::string& kindName) const {
  const auto* progress = SceneData.FindProgress(pad.branch, pad.order, pad.ID);
  return progress ? ValueOr(progress->PickableHasCollectNum, kindName) : 0;
}

int PersistenceData::GetUnlockerHasWatchADNum(const UnlockKey& pad) const {
  const auto* progress = SceneData.FindProgress(pad.branch, pad.order, pad.ID);
  return progress ? progress->HasWatchAdNum : 0;
}

void PersistenceData::RemoveUnlockerPickableHasCollectNumRecord(const UnlockKey& pad) {
  // Without this check the two subscripts below would create empty branch and order entries for a
  // pad that has no record.
  if (!SceneData.FindProgress(pad.branch, pad.order, pad.ID)) return;
  // The whole record goes, so the money paid, the ads watched and the unlocked flag are reset
  // along with the goods.
  SceneData.BranchOrderIDToConfigSaveDataDic[pad.branch][pad.order].erase(pad.ID);
}

void PersistenceData::AddPickableMoney(const std::string& id, int money, int modelNum) {
  SetPickableMoney(id, SaturatingAdd(GetPickableMoney(id), money),
                   SaturatingAdd(GetPickableMoneyModelNum(id), modelNum));
}

// Amount and bundle number are set under the same id, so that the two maps keep matching keys.
void PersistenceData::SetPickableMoney(const std::string& id, int money, int modelNum) {
  IDtoPickableMoney()[id] = money;
  IDtoPickableMoneyModelNum()[id] = modelNum;
}

int PersistenceData::GetPickableMoney(const std::string& id) { return ValueOr(IDtoPickableMoney(), id); }

int PersistenceData::GetPickableMoneyModelNum(const std::string& id) {
  return ValueOr(IDtoPickableMoneyModelNum(), id);
}

// Asking can lengthen the saved list, and a store it did not hold is then locked. A negative idx
// makes at() throw.
bool PersistenceData::IsSceneLocked(int idx) {
  GrowLocksToHold(GlobalData.SceneLockState, idx);
  return GlobalData.SceneLockState.at(idx);
}

void PersistenceData::SetSceneLocked(int idx, bool isLock) {
  std::vector<bool>& locks = GlobalData.SceneLockState;
  // Setting the same state again neither reports nor emits. A store past the end of the list has
  // no state yet, so it goes on even when it is to be locked.
  if (idx < std::ssize(locks) && locks.at(idx) == isLock) return;
  GrowLocksToHold(locks, idx);
  if (!isLock) ReportStoreUnlocked(idx);
  locks[idx] = isLock;
  // Emitted after the list is changed, so listeners see the new state, and for locking as well as
  // for unlocking.
  OnUnlockNewStore.Emit();
}

// Gives the highest open index, not a count: false, true, false, true gives 2. Store 0 is the
// answer for an empty list too, and its own flag is not looked at.
int PersistenceData::GetMaxSceneUnLocked(const globalData& record) {
  for (int idx = static_cast<int>(record.SceneLockState.size()) - 1; idx > 0; --idx) {
    if (!record.SceneLockState[idx]) return idx;
  }
  return 0;
}

int PersistenceData::GetUnlockedSceneCount() const {
  return static_cast<int>(std::ranges::count(GlobalData.SceneLockState, false));
}

void PersistenceData::AddMovementBufferSeconds(float seconds) {
  ExtendBoost(GlobalData.MovementBufferFinishRealPlayTime, Misc::RealTimer::TotalPlayTime(), seconds);
}

void PersistenceData::AddCarryBufferSeconds(float seconds) {
  ExtendBoost(GlobalData.CarryBufferFinishRealPlayTime, Misc::RealTimer::TotalPlayTime(), seconds);
}

void PersistenceData::AddCleanerBufferSeconds(float seconds) {
  ExtendBoost(GlobalData.CleanerBufferFinishRealPlayTime, Misc::RealTimer::TotalPlayTime(), seconds);
}

void PersistenceData::AddStaffBufferSeconds(float seconds) {
  ExtendBoost(GlobalData.StaffBufferFinishRealPlayTime, Misc::RealTimer::TotalPlayTime(), seconds);
}

void PersistenceData::AddSecurityBufferSeconds(float seconds) {
  if (ConfigManager::Instance()) AddSecurityBufferSecondsByStoreIdx(ConfigManager::CurrentStoreIndex(), seconds);
}

void PersistenceData::AddSecurityBufferSecondsByStoreIdx(int storeIdx, float seconds) {
  if (!GlobalData.GlobalStoreDatas.contains(storeIdx)) return;
  ExtendBoost(ExistingStoreData(storeIdx).SecurityBufferFinishRealPlayTime, Misc::RealTimer::SceneTotalPlayTime(),
              seconds);
}

void PersistenceData::AddAreaManagerBufferSeconds(int storeIndex, const std::string& managerID, int secs) {
  if (!GlobalData.GlobalStoreDatas.contains(storeIndex)) return;
  const double now = Misc::RealTimer::SceneTotalPlayTime();
  // Read before the end is overwritten, since it is worked out from that end. A boost that ran out
  // 20 seconds ago gives -20, which is raised to 0 so that the new time is not shortened.
  const double remaining = std::max(0.0, Misc::RealTimer::GetRemainAreaManagerBufferTime(storeIndex, managerID));
  StoreDataGlobal& store = ExistingStoreData(storeIndex);
  // At now = 500 with 40 seconds remaining, 60 more give an end of 600 and a full length of 100.
  store.AreaManagerBufferFinishRealPlayTimeDic[managerID] = now + remaining + secs;
  store.AreaManagerBufferMaxTimeDic[managerID] = remaining + secs;
}

}  // namespace Tolvane
