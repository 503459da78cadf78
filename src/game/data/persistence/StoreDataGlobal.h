#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/shop/ShopSaveData.h"

namespace Tolvane {

inline constexpr char kSaveVersion[] = "V1";
// The end time of a boost that is not running.
inline constexpr double kNoBoost = std::numeric_limits<double>::lowest();

// The part of a store's save that the map and the other stores see without opening it.
struct StoreDataGlobal {
  static constexpr int64_t kNoDiscount = std::numeric_limits<int64_t>::min();

  enum class PassTrack { Free = 0, Expert = 1, Elite = 2 };
  struct PassReward {
    int level = 0;
    PassTrack track = PassTrack::Free;
  };

  static void Describe(engine::Fields<StoreDataGlobal>& fields);

  int StoreLevel() const;
  // Reports the change, but neither raises a callback nor stops at 0.
  void AddMoney(int delta, const std::string& eventName, bool isPay = false);
  // Starts the store afresh but for its income, its rebirths, its security boost and the passes bought.
  void ClearData();
  // Money and stars outlast a rebirth; the floor and the offline income do not.
  void RebirthStore();

  // Folds the time since the quit stamp into the minutes that wait to be paid.
  void RefreshStoreOfflineInfo();
  void ResetStoreOfflineInfo();
  // Negative when the stamp lies ahead of the trusted clock.
  int CalculateLastOfflineMinutes() const;
  int GetTotalOfflineRewardSpeed() const;
  int GetOfflineMoney() const;
  // What lies on the store's floor.
  int GetStorageMoney() const;
  int GetStorageAndOfflineMoney() const;
  void CollectStorageAndOfflineMoney();
  void CollectOfflineMoney(float multiple, const std::string& eventName);

  void InitOfflineUpgradeState(int count);
  // Of the upgrades still to be bought; -1 where there is none.
  std::pair<int, int> GetFirstTwoOfflineUpgradeIdx() const;
  int GetNextOfflineUpgradeIdx(int startIdx) const;

  void InitHotelPassUpgradeState(int count);
  bool HasUncollectedHotelPassRewards() const;
  PassReward FindLastUncollectedHotelPassReward() const;
  // Those within the store's level on the tracks it owns, by level and then by track.
  std::vector<PassReward> UncollectedHotelPassRewards() const;

  int StoreIdx = 0;
  int64_t QuitTimeStamp = 0;  // trusted Unix seconds; 0 until the store is first left
  int TotalOffineMinutes = 0;
  int Money = 0;
  int64_t TotalIncoming = 0;
  int Star = 0;
  int RebirthLevel = 0;
  bool isUnlockNextStore = false;
  bool IsAreaManagerShow = false;

  // Readings of the store's own play clock.
  double SecurityBufferFinishRealPlayTime = kNoBoost;
  engine::OrderedMap<std::string, double> AreaManagerBufferFinishRealPlayTimeDic;
  std::map<std::string, double> AreaManagerBufferMaxTimeDic;  // the full length of the hire now running

  std::map<std::string, int> IDtoPickableMoney;
  std::map<std::string, int> IDtoPickableMoneyModelNum;
  int OfflineRewardSpeed = 0;  // a minute
  int OfflineRewardLimit = 0;

  bool IsPurchaseRemoveADInExpertPass = false;
  bool IsPurchaseRemoveADInElitePass = false;
  bool IsBuyStoreExpertPass = false;
  bool IsBuyStoreElitePass = false;
  // By pass level; true is collected.
  std::vector<bool> StorePassFreeRewards;
  std::vector<bool> StorePassExpertRewards;
  std::vector<bool> StorePassEliteRewards;
  int64_t CurPassDiscountTimeStamp = kNoDiscount;
  int64_t NextPassDiscountTimeStamp = kNoDiscount;

  std::vector<bool> OfflineUpgradeState;  // true is bought
  int ExtraSpeed = 0;                     // offline income a minute from those upgrades
  Tolvane::SceneShopSaveData SceneShopSaveData;
  double SceneRealPlayTimeTotalAtStartup = 0;
};

}  // namespace Tolvane
