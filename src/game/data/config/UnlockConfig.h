#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/TypeInfo.h"

namespace Tolvane {

// What addresses an unlock row within its store.
struct UnlockKey {
  int branch = 0;
  int order = 0;
  std::string ID;
};

// A group of unlock rows, written "3_2" in the tables.
struct UnlockGroup {
  // Throws engine::FormatError.
  static UnlockGroup Parse(const std::string& text);

  int branch = 0;
  int order = 0;
};

// One pay-to-unlock step of a store. Rows that share a branch and an order form a group, done when all of them are.
struct UnlockConfig : UnlockKey {
  using Rows = std::vector<const UnlockConfig*>;

  enum class UnlockBehaviour {
    Unlock = 0,
    Upgrade = 1,
    Unlock_AddCourier = 2,
    UnlockShelfEmployee = 3,
    UpgradeShelfEmployeeSpeed = 4,
    UpgradeShelfEmployeeCapacity = 5,
    UnlockCashier = 6,
    UpgradeCashier = 7,
    CustomUnlockEvent = 8,
    UnlockCleaner = 9,
    UpgradeCleanerSpeed = 10,
    UpgradeCleanerCapacity = 11,
    UnlockVIPWaiter = 12,
    UnlockNewStore = 13,
    UpgradeCleanerCollectTime = 14,
  };
  BOOST_DESCRIBE_NESTED_ENUM(UnlockBehaviour, Unlock, Upgrade, Unlock_AddCourier, UnlockShelfEmployee,
                             UpgradeShelfEmployeeSpeed, UpgradeShelfEmployeeCapacity, UnlockCashier, UpgradeCashier,
                             CustomUnlockEvent, UnlockCleaner, UpgradeCleanerSpeed, UpgradeCleanerCapacity,
                             UnlockVIPWaiter, UnlockNewStore, UpgradeCleanerCollectTime)

  enum class UnlockPreConditionType {
    Undefined = 0,
    FirstOrder = 1,
    NormalBranchOrder = 2,
    SpecificBranchOrder = 3,
    StoreLevel = 4,
  };
  BOOST_DESCRIBE_NESTED_ENUM(UnlockPreConditionType, Undefined, FirstOrder, NormalBranchOrder, SpecificBranchOrder,
                             StoreLevel)

  struct SaveData {
    static void Describe(engine::Fields<SaveData>& fields);

    bool IsUnlocked = false;
    int HasSpendMoney = 0;
    int HasWatchAdNum = 0;
    std::map<std::string, int> PickableHasCollectNum;  // goods delivered, by name
  };

  static void Describe(engine::Fields<UnlockConfig>& fields);

  // The 2 of "Cleaner_2"; the 1 and the "Vip_Table_3" of "Vip_Table_3_1". Another shape logs and gives -1 or "".
  static int FindNumberInID(const std::string& id);
  static int FindNumberInIDForVIPWaiter(const std::string& id);
  static std::string FindCouchID(const std::string& id);

  // Fills the derived fields from the authored columns.
  void ParseColumns();
  void OnLoaded() { ParseColumns(); }
  void ParsePickablesString(const std::string& text);
  bool HasRequiredPickables() const { return !RequiredPickableNames.empty(); }

  // Without an index, for the current store.
  int GetPriceWithRebirthRate(int storeIndex) const;
  int GetPriceWithRebirthRate() const;
  int GetAdCashRewardWithRebirthRate(int storeIndex) const;
  int GetAdCashRewardWithRebirthRate() const;
  int GetOfflineRewardSpeedWithRebirthRate(int storeIndex) const;
  int GetOfflineRewardSpeedWithRebirthRate() const;
  int GetOfflineRewardLimitWithRebirthRate(int storeIndex) const;
  int GetOfflineRewardLimitWithRebirthRate() const;

  std::string GetDebugString() const;

  // Authored, with ID.
  std::string Name;
  std::string BranchOrder;
  std::string PreCondition;  // groups to wait for instead of the branch's previous one: "1_3, 2_1"
  std::string BehaviourName = "Unlock";
  int Price = 0;
  int AddStar = 0;
  float CamFocusUnlocker = 0;  // seconds the camera rests on the pad when it appears
  float CamFocusTarget = 0;    // and on what it opened
  std::string Desc;
  // New floors for the store's values; 0 leaves them alone.
  int AdCashReward = 0;
  int OfflineRewardSpeed = 0;
  int OfflineRewardLimit = 0;
  std::string UnlockIconName;
  std::string Pickables;  // goods to deliver: "Bouquet(3),Seeds(2)"

  // Derived, with branch and order.
  std::vector<std::string> RequiredPickableNames;
  std::vector<int> RequiredPickableAmounts;
  UnlockBehaviour behaviour = UnlockBehaviour::Unlock;
  int shelfEmployeeIndex = -1;
  int cashierIndex = -1;
  int cleanerIndex = -1;
  int vipWaiterIndex = -1;
  std::string couchID;

  // Resolved by the table.
  UnlockPreConditionType preConditionType = UnlockPreConditionType::Undefined;
  std::vector<int> storeLevel;  // the level that opens the row, by rebirth count
  Rows preUnlockConfigs;
  Rows afterUnlockConfigs;
  Rows SameBranchOrderUnlockConfigs;
};

}  // namespace Tolvane
