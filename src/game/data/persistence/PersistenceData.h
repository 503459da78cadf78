#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "game/data/persistence/GlobalData.h"
#include "game/data/persistence/SceneData.h"
#include "platform/SaveFileStore.h"

namespace Tolvane {

// An unlock row of a given store, as content names it.
struct BranchOrderID {
  static void Describe(engine::Fields<BranchOrderID>& fields);

  int storeIdx = 0;
  int branch = 0;
  int order = 0;
  std::string ID;
};

// The owner of everything the game saves. Others read and change its two records in memory and never touch a file.
// A load, a cloud restore or a rebirth replaces what the records hold, so keep no reference into them.
class PersistenceData {
 public:
  using globalData = Tolvane::globalData;
  using sceneData = Tolvane::sceneData;

  enum class OnSaveState {
    OnGameQuit = 0,
    OnGamePause = 1,
    OnSwitchScene = 2,
    AfterInteractiveWithShop = 3,
    OnReBirth = 4,
    Manually = 5,
    AutoTimer = 6,
    OnUnlock = 7,
    UIClose = 8,
    OnGemChange = 9,
    OnTokenChange = 10,
    OnProcessingCloudSave = 11,
    OnClaim = 12,
  };

  enum class SaveResult {
    Written,
    Writing,  // in the background: FinishBackgroundSave tells the outcome
    Skipped,
    Failed,  // logged; the files are as they were
  };

  struct TimedVoucher {
    std::string id;
    int minutes = 0;
  };

  static constexpr const char* VERSION = kSaveVersion;
  static constexpr char FILE_PREFIX[] = "V1_";
  static constexpr int MAX_STORE_COUNT = 10;

  static constexpr char DIAMOND[] = "Diamond";
  static constexpr char SKILLCOIN[] = "SkillCoin";
  static constexpr char TempUnlockManagerVoucher_5min[] = "TempUnlockManagerVoucher_5min";
  static constexpr char TempUnlockManagerVoucher_10min[] = "TempUnlockManagerVoucher_10min";
  static constexpr char TempUnlockManagerVoucher_30min[] = "TempUnlockManagerVoucher_30min";
  static constexpr char UnlockManagerVoucher[] = "UnlockManagerVoucher";

  static PersistenceData& Instance();
  PersistenceData();
  ~PersistenceData();

  // Loading and saving

  void LoadGlobalData();
  // Every record that becomes the live one, from the files, the cloud or a developer, is held to the rules.
  void LoadGlobalData(globalData record);
  // A value that the rules do not allow is held to what they do, and said: the rebirths of a main store, the store
  // that the player was in last. The rules read the tables, so a record taken before they are loaded is held once they
  // are. A record so held is written back at once, so that its files, and the cloud's copy made from them, hold what
  // is played. True when it held anything.
  bool HoldToTheRules();
  void Load();
  void LoadSceneData();
  void DoLoadSceneData(int storeIndex);
  bool HasLoaded() const { return hasLoaded; }
  bool HasLoadGlobalData() const { return hasLoadGlobalData; }
  bool HasLoadStoreData() const { return hasLoadStoreDataIndex != -1; }

  // Routine saves are dropped within half a second of the last one; those that may be the last chance never are.
  // None is written while SaveTogether runs.
  SaveResult Save(OnSaveState reason);
  // For one change that is made of several which each save by themselves: a claim and its grants, a price and what
  // it buys. Their saves wait while it is made, so that no file holds a part of it, and one save that is never dropped
  // writes the whole at its end. Inside another such change the outer one writes it, and this reports Skipped.
  SaveResult SaveTogether(const std::function<void()>& changes);
  // Saves as a rebirth does, with the store's floor emptied in the same write: the reborn account and the empty floor
  // reach the disk together or not at all. The store's record in memory is left for the caller to load anew.
  SaveResult SaveRebirth(int storeIndex);
  // The outcome of the save being written, once it is known (or awaited); a failure is logged here.
  std::optional<SaveResult> FinishBackgroundSave(bool wait = false);
  // Why the last save that was written did not reach the disk; nothing while saves do.
  std::optional<platform::SaveTrouble> SavingTrouble() const { return savingTrouble; }

  void ClearCallBack();
  void DeleteSaveInMemory();
  // These throw platform::SaveFileError when a file cannot be deleted.
  static void ClearSave();
  // Also what the app store keeps for the account on this device.
  static void ClearSaveForRemovePlayerAccount();
  void ClearSceneSaveForReBirth(int index);
  void ClearSceneSaveForActivity(int index);
  void ClearSceneSaveForDebug(int index);

  // The files, and the cloud blob made of them. None of this changes the records in memory.

  static std::string GetGlobalSaveName();
  static std::string GetSceneSaveName(int index);
  static bool IsLocalSaveFileExist();
  static engine::DateTime GetLocalFileTimestamp();
  static globalData CreateGlobalDataFromLocal();
  static globalData GetGlobalDataFromLocal() { return CreateGlobalDataFromLocal(); }
  // Each store record goes to the file of its own index. Throws platform::SaveFileError.
  static void WriteLocalFiles(const globalData& account, const std::vector<sceneData>& stores);
  static void DebugChangeSaveFile(const std::function<void(globalData&, std::vector<sceneData>&)>& edit);

  static std::vector<std::string> GetAllSplitDataFileFromLocalFile();
  static std::string GetCombineDataFromLocalFile();
  static std::string CreateCombineSaveDataFromLocalFile() { return GetCombineDataFromLocalFile(); }
  static std::string CombineSplitFilesIntoOne(const std::vector<std::string>& files);
  static std::vector<std::string> SplitData(const std::string& combinedData);
  static std::optional<globalData> CreateGlobalDataFromCombineData(const std::string& data);
  // A blob that is not sound is refused, by throwing, before any file is touched.
  static void WriteCombineDataIntoLocal(const std::string& data);
  // Throws as WriteCombineDataIntoLocal would, and otherwise does nothing.
  static void LogCombineData(const std::string& data);

  // Store records

  // Made on first use. Throws for a store that is not configured.
  StoreDataGlobal& GetStoreDataGlobalByIdx(int idx);
  StoreDataGlobal& CurrentStoreDataGlobal();
  // -1 while no festival is known; the two after IsInActivityStore throw then.
  int CurrentActivityStoreIndex() const;
  bool IsInActivityStore() const;
  StoreDataGlobal& CurrentActivityStoreDataGlobal();
  int ActivityStoreLevel() { return CurrentActivityStoreDataGlobal().StoreLevel(); }

  int64_t QuitTimeStamp() { return CurrentStoreDataGlobal().QuitTimeStamp; }
  void SetQuitTimeStamp(int64_t stamp) { CurrentStoreDataGlobal().QuitTimeStamp = stamp; }
  int CurrentOfflineRewardSpeed() { return CurrentStoreDataGlobal().OfflineRewardSpeed; }
  void SetCurrentOfflineRewardSpeed(int speed) { CurrentStoreDataGlobal().OfflineRewardSpeed = speed; }
  int CurrentOfflineRewardLimit() { return CurrentStoreDataGlobal().OfflineRewardLimit; }
  void SetCurrentOfflineRewardLimit(int limit) { CurrentStoreDataGlobal().OfflineRewardLimit = limit; }
  std::vector<bool>& OfflineUpgradeState() { return CurrentStoreDataGlobal().OfflineUpgradeState; }
  std::map<std::string, int>& IDtoPickableMoney() { return CurrentStoreDataGlobal().IDtoPickableMoney; }
  std::map<std::string, int>& IDtoPickableMoneyModelNum() { return CurrentStoreDataGlobal().IDtoPickableMoneyModelNum; }

  // The wallet. Amounts stop at 0; every Add reports the change and saves.

  int GetGlobalPlayerItem(const std::string& id);
  void SetGlobalPlayerItem(const std::string& id, int amount);
  bool CheckGlobalPlayerItem(const std::string& id, int cost) const;
  // Spending updates the counters at once; a gain waits for the caller's Update, when its icons land.
  void AddGlobalPlayerItem(const std::string& id, int delta, const std::string& eventName, bool isPay = false);

  int GetDiamond() { return GetGlobalPlayerItem(DIAMOND); }
  bool HasEnoughDiamond(int amount) { return GetDiamond() >= amount; }
  void SetDiamond(int value, bool isUpdateCallback = true);
  void AddDiamond(int delta, const std::string& eventName, bool isUpdateCallback = true, bool isPay = false);
  void UpdateDiamond();

  int GetSkillCoin() { return GetGlobalPlayerItem(SKILLCOIN); }
  bool HasEnoughSkillCoin(int amount) { return GetSkillCoin() >= amount; }
  void SetSkillCoin(int value, bool isUpdateCallback = true);
  void AddSkillCoin(int delta, const std::string& eventName, bool isUpdateCallback = true, bool isPay = false);
  void UpdateSkillCoin();

  void SetManagerVoucher(const std::string& id, int value, bool isUpdateCallback = true);
  void AddManagerVoucher(const std::string& id, int delta, const std::string& eventName, bool isUpdateCallback = true,
                         bool isPay = false);
  int GetTotalTempUnlockManagerVoucherCount();
  // The longest one owned.
  std::optional<TimedVoucher> GetAvailableTempUnlockManagerVoucher();
  void UpdateTempUnlockManagerVoucher();
  void UpdateUnlockManagerVoucher();
  static bool IsTempUnlockManagerVoucher(const std::string& id) { return GetTempUnlockManagerVoucherTime(id) != -1; }
  // In minutes; -1 for an id that is no timed voucher.
  static int GetTempUnlockManagerVoucherTime(const std::string& id);

  // The current store's money. It reaches the disk with the next save.

  int GetMoney() { return CurrentStoreDataGlobal().Money; }
  int CurrentStoreMoney() { return GetMoney(); }
  bool HasEnoughMoney(int amount) { return GetMoney() >= amount; }
  void SetMoney(int money, bool isUpdateCallback = true);
  void SetMoneyWithUpdate(int money);
  void AddMoneyWithoutReport(int delta, bool callback = true);
  void AddMoney(int delta, const std::string& eventName, bool callback = true, bool isPay = false);
  void UpdateMoney();
  // Lets the counter climb by one step towards money that is already stored.
  void UpdateMoney(int value);
  void AddMoneyByStoreIdx(int delta, int storeIdx, const std::string& eventName, bool isPay = false);

  // Stars, levels and rebirths

  int CurrentStoreStar() { return CurrentStoreDataGlobal().Star; }
  int CurrentStoreLevel() { return CurrentStoreDataGlobal().StoreLevel(); }
  void AddStar(int addCount, bool isUpdateCallback);
  // Holds the total at the next rebirth threshold and pays for a new level, but announces nothing.
  void AddStar(int addCount, int storeIndex);
  void UpdateStar();
  void CheckUpgradeStoreLevel(int lastStar, int currentStoreStar);
  // Over the main stores; the fixed sum leaves out those without a star.
  int GetLevelSum() const;
  int GetLevelSumFixed() const;

  int GetRebirthCount(int storeIndex) const;
  int CurrentRebirthCount() const;
  void IncreaseRebirthCount(int storeIndex);
  double GetRebirthRate(int storeIndex) const;
  int GetRebirthMoney(int price, int storeIndex) const;

  // Facilities and staff of the current store. Asking about an unknown id or slot gives it an entry.

  int GetGlobalLevelByID(const std::string& id) { return GlobalData.GlobalIDtoLevels[id]; }
  int GetSceneLevelByID(const std::string& id) { return SceneData.IDtoLevels[id]; }
  int GetModelIdxByID(const std::string& id) { return SceneData.IDtoModels[id]; }
  bool IsUnlocked(const std::string& id) { return SceneData.IDtoUnlockStateDic[id]; }
  void SetUnlockedState(const std::string& id, bool state) { SceneData.IDtoUnlockStateDic[id] = state; }

  bool GetShelfEmployeeUnlockState(int idx) { return SceneData.Dic_ShelfEmployeeData[idx].UnlockState; }
  int GetShelfEmployeeMoveSpeedLevel(int idx) { return SceneData.Dic_ShelfEmployeeData[idx].MoveSpeedLevel; }
  int GetShelfEmployeeCapacityLevel(int idx) { return SceneData.Dic_ShelfEmployeeData[idx].CapacityLevel; }
  int GetShelfEmployeeTotalUpgradeCount(int idx);
  bool HasAnyUnlockShelfEmployee() const { return HasEnoughUnlockShelfEmployee(1); }
  bool HasEnoughUnlockShelfEmployee(int requireCount) const;

  bool GetCleanerUnlockState(int idx) { return SceneData.Dic_CleanerData[idx].UnlockState; }
  int GetCleanerMoveSpeedLevel(int idx) { return SceneData.Dic_CleanerData[idx].MoveSpeedLevel; }
  int GetCleanerCapacityLevel(int idx) { return SceneData.Dic_CleanerData[idx].CapacityLevel; }
  int GetCleanerCollectTimeLevel(int idx) { return SceneData.Dic_CleanerData[idx].CollectTimeLevel; }
  int GetCleanerTotalUpgradeCount(int idx);
  bool HasAnyUnlockCleaner() const;

  // Progress of the unlock rows. Asking creates nothing.

  // A store's record holds its progress map from the moment it is made.
  bool IsUnlockDataInited() const { return true; }
  void SetUnlocked(int branch, int order, const std::string& id, bool unlocked);
  void SetUnlocked(const UnlockKey& row, bool unlocked) { ProgressOf(row).IsUnlocked = unlocked; }
  bool IsUnlocked(int branch, int order, const std::string& id) const;
  // False for a row of another store.
  bool IsUnlocked(const BranchOrderID& row) const;
  // Reads the store's file unless it is the current one.
  bool IsUnlockedInAllSceneData(int storeIdx, int branch, int order, const std::string& id) const;

  void SetUnlockerHasSpendMoney(const UnlockKey& pad, int amount) { ProgressOf(pad).HasSpendMoney = amount; }
  int GetUnlockerHasSpendMoney(const UnlockKey& pad) const;
  void SetUnlockerPickableHasCollectNum(const UnlockKey& pad, const std::string& kindName, int num);
  int GetUnlockerPickableHasCollectNum(const UnlockKey& pad, const std::string& kindName) const;
  void SetUnlockerHasWatchADNum(const UnlockKey& pad, int num) { ProgressOf(pad).HasWatchAdNum = num; }
  int GetUnlockerHasWatchADNum(const UnlockKey& pad) const;
  void RemoveUnlockerPickableHasCollectNumRecord(const UnlockKey& pad);

  // Money on the current store's floor, by pile

  void AddPickableMoney(const std::string& id, int money, int modelNum);
  void SetPickableMoney(const std::string& id, int money, int modelNum);
  int GetPickableMoney(const std::string& id);
  int GetPickableMoneyModelNum(const std::string& id);

  // Store locks

  bool IsSceneLocked(int idx);
  void SetSceneLocked(int idx, bool isLock);
  int GetMaxSceneUnLocked() const { return GetMaxSceneUnLocked(GlobalData); }
  static int GetMaxSceneUnLocked(const globalData& record);
  int GetUnlockedSceneCount() const;

  // Boosts. Each starts one from the play clock's reading, or lengthens the one that runs.

  void AddMovementBufferSeconds(float seconds);
  void AddCarryBufferSeconds(float seconds);
  void AddCleanerBufferSeconds(float seconds);
  void AddStaffBufferSeconds(float seconds);
  void AddSecurityBufferSeconds(float seconds);
  void AddSecurityBufferSecondsByStoreIdx(int storeIdx, float seconds);
  void AddAreaManagerBufferSeconds(int storeIndex, const std::string& managerID, int secs);

  globalData GlobalData;
  sceneData SceneData;  // of the store entered last
  bool isDisableSave = false;

  // Emptied when another store's record loads, so subscribe at start rather than on waking.
  engine::Signal<int /*store*/, int /*before*/, int /*after*/> OnMoneyChange;
  engine::Signal<int /*before*/, int /*after*/> OnStarChange;
  engine::Signal<int /*before*/, int /*after*/> OnStoreLevelChange;
  engine::Signal<> OnUnlockNewStore;

  engine::Signal<int /*before*/, int /*after*/> DontDestroy_OnStoreLevelChange;
  engine::Signal<int> OnDiamondChange;
  engine::Signal<int> OnSkillCoinChange;
  engine::Signal<int> OnTempUnlockManagerVoucherChange;
  engine::Signal<int> OnUnlockManagerVoucherChange;

  // The last chance to put something into the records before a save for that reason.
  engine::Signal<> GameQuitBeforeSaveAction;
  engine::Signal<> GamePauseBeforeSaveAction;
  engine::Signal<> SceneSwitchBeforeSaveAction;
  // The account's record was replaced as a whole, by a cloud load or a deleted account.
  engine::Signal<> OnGlobalDataReplaced;
  // Saves began to fail, failed for another reason, or reach the disk again: SavingTrouble tells which.
  engine::Signal<> OnSavingTroubleChange;

 private:
  struct BackgroundSave;

  bool PassesSaveGuard(OnSaveState reason);
  SaveResult WriteRecords(OnSaveState reason);
  SaveResult Attempt(const std::function<void()>& write);
  StoreDataGlobal& ExistingStoreData(int storeIndex);
  UnlockConfig::SaveData& ProgressOf(const UnlockKey& row);

  bool hasLoaded = false;
  bool hasLoadGlobalData = false;
  int hasLoadStoreDataIndex = -1;
  float lastSaveTime = std::numeric_limits<float>::lowest();
  std::optional<OnSaveState> lastSaveReason;
  int heldSaves = 0;                // how deep inside SaveTogether
  std::optional<int> floorToEmpty;  // while SaveRebirth writes
  std::unique_ptr<BackgroundSave> backgroundSave;
  std::optional<platform::SaveTrouble> savingTrouble;
  int lastMoney = 0;
  int diffStar = 0;  // gained since the last announcement
};

inline globalData& Account() { return PersistenceData::Instance().GlobalData; }

inline void CountForDailyTask(DailyTaskType task) { Account().DailyTaskPersistData.SetTaskProgress(task, 1); }

}  // namespace Tolvane
