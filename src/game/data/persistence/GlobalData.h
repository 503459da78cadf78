#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/persistence/DailyTaskData.h"
#include "game/data/persistence/PlayerLevelData.h"
#include "game/data/persistence/StoreDataGlobal.h"
#include "game/events/ActivityModeData.h"
#include "game/shop/ShopSaveData.h"
#include "game/tutorial/TutorialSave.h"

namespace Tolvane {

namespace TopUI {

// The top-bar icons that have been revealed, by object name.
struct TopUIIconOpenState {
  static void Describe(engine::Fields<TopUIIconOpenState>& fields);

  bool IsOpen(const std::string& iconName) const { return iconOpenState.contains(iconName); }
  void IconActivate(const std::string& iconName) { iconOpenState.insert(iconName); }

  std::set<std::string> iconOpenState;
};

}  // namespace TopUI

struct DailyLoginData {
  static constexpr int kWeekDays = 7;  // the days of a run, each with its gift

  static void Describe(engine::Fields<DailyLoginData>& fields);

  int TotalMonthLoginDay = 0;
  int TotalWeekLoginDay = 0;
  bool IsTutorial = true;
  bool IsLock = true;
  int64_t LastLoginTimeStamp = 0;
  int OwedGiftBoxDay = 0;  // the RequireDay of a gift box that a claim won and its card has not yet paid
};

// Counters behind the once-only analytics events.
struct ReportData {
  static void Describe(engine::Fields<ReportData>& fields);

  int OpenAppCount = 0;
  double TotalPurchaseAmount = 0;
  int TotalAdShowTimes = 0;
  bool HasStayInShopFor15Sec = false;
  bool HasStayInShopFor30Sec = false;
  bool HasReportCanShowShop = false;
  bool HasReportPurchaseOver1999 = false;
};

// Everything saved that belongs to the account rather than to the floor of one store.
struct globalData {
  struct RemoveADPayload {
    bool hasPurchaseRemoveAD = false;
  };
  struct PurchasePermanentIncreaseSpeedCapacityPayload {
    bool hasPurchasePermanentIncreaseSpeedCapacity = false;
  };

  static void Describe(engine::Fields<globalData>& fields);

  // Makes a newly constructed record the start of a new game.
  void Init();

  bool HasPurchaseRemoveAD() const { return _hasPurchaseRemoveAD; }
  void SetHasPurchaseRemoveAD(bool bought);

  // The combined purchase grants each of the three single ones.
  bool HasPurchasePermanentIncreaseSpeedCapacity() const { return _hasPurchasePermanentIncreaseSpeedCapacity; }
  void SetHasPurchasePermanentIncreaseSpeedCapacity(bool bought);
  bool HasPurchasePermanentIncreaseSpeed() const;
  void SetHasPurchasePermanentIncreaseSpeed(bool bought) { _hasPurchasePermanentIncreaseSpeed = bought; }
  bool HasPurchasePermanentIncreaseCapacity() const;
  void SetHasPurchasePermanentIncreaseCapacity(bool bought) { _hasPurchasePermanentIncreaseCapacity = bought; }
  bool HasPurchasePermanentParticleEffect() const;
  void SetHasPurchasePermanentParticleEffect(bool bought) { _hasPurchasePermanentParticleEffect = bought; }

  std::string SerializationVerison = kSaveVersion;
  bool IsSoundOn = true;
  bool IsMusicOn = true;
  bool IsHapticOn = true;
  bool UseLocalTime = false;

  // The account's play clock, in seconds, and the readings at which its boosts end.
  double RealPlayTimeTotalAtStartup = 0;
  double MovementBufferFinishRealPlayTime = kNoBoost;
  double CarryBufferFinishRealPlayTime = kNoBoost;
  double CleanerBufferFinishRealPlayTime = kNoBoost;
  double StaffBufferFinishRealPlayTime = kNoBoost;
  bool isCleanerBufferByDiamond = false;
  bool isStaffBufferByDiamond = false;
  int DiamondBuffCollectTime = 0;  // diamond boosts taken since the daily refresh
  int64_t DailyRefreshTime = 0;

  Quenby::TUTORIAL_SYSTEM::TutorialSaveData TutorialSaveData;
  std::vector<bool> SceneLockState;  // by store index; true is locked
  std::map<std::string, int> GlobalIDtoLevels;
  std::map<std::string, int> IDtoGlobalPlayerItem;  // the wallet
  int LastVisitStoreIndex = 0;                      // the main store that the next start opens
  bool IsFirstChooseUpgrade = true;
  bool isFirstUpgradeStore = true;
  std::map<int, StoreDataGlobal> GlobalStoreDatas;
  DailyTaskData DailyTaskPersistData;
  DailyLoginData DailyLoginPersistData;
  PlayerLevelData PlayerLevelPersistData;

  bool IsFirstPurchase = true;
  bool IsStoreReviewed = false;
  bool isStorePassButtonActive = false;
  std::string FirstPlayAppVersion;  // chooses the configuration tier
  std::string LastSaveAppVersion;
  bool IsDisableTutorial = false;
  Tolvane::ShopSaveData ShopSaveData;
  TopUI::TopUIIconOpenState TopUIIconOpenState;
  bool isFirstLoginForTracking = true;
  Tolvane::ActivityModeData ActivityModeData;
  Tolvane::ReportData ReportData;
  int64_t DebugAddSeconds = 0;  // moves the trusted clock and both play clocks
  bool HasEnableAutoOpenPack = false;
  bool FirstShowThief = false;
  bool HasFirstSelectCloudSave = false;
  ShopItemPurchasePending shopItemPurchasePending;

 private:
  bool _hasPurchaseRemoveAD = false;
  bool _hasPurchasePermanentIncreaseSpeedCapacity = false;
  bool _hasPurchasePermanentIncreaseSpeed = false;
  bool _hasPurchasePermanentIncreaseCapacity = false;
  bool _hasPurchasePermanentParticleEffect = false;
};

}  // namespace Tolvane
