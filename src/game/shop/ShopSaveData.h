#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/shop/ShopItem.h"

namespace Tolvane {

enum class DefaultPackDisplayState { WaitForShopEntryShow = 0, Sequence = 1, RandomLoop = 2, Finish = 3 };

struct PurchaseActivity {
  static void Describe(engine::Fields<PurchaseActivity>& fields);

  std::string shopItemId;
  int64_t purchaseTimeStamp = 0;
  int onStoreIndex = 0;
};

// What the account has bought and been offered. Time stamps are trusted Unix seconds, 0 for never.
struct ShopSaveData {
  struct UnlockNewAreaPackConfig {
    static void Describe(engine::Fields<UnlockNewAreaPackConfig>& fields);

    std::string shopItemId;
    bool hasUnlocked = false;
    int64_t unlockTimeStamp = 0;
    bool hasPurchased = false;
  };

  struct ShopItemCashAmount {
    static void Describe(engine::Fields<ShopItemCashAmount>& fields);

    int64_t cashAmount = 0;
    int storeIndex = 0;
  };

  static void Describe(engine::Fields<ShopSaveData>& fields);

  std::vector<std::string> hasPurchaseNonConsumableIAPIDList;
  std::map<std::string, int> ShopItemPurchaseByWatchADNumInTodayDic;
  std::map<std::string, int64_t> idToLastGetFreeShopItemTimeStampDic;
  int64_t LastCashOfferTimeStamp = 0;
  std::vector<std::string> hasPurchasePackageGroupList;
  std::vector<std::string> currentCashOfferShopItemIdList;
  DefaultPackDisplayState defaultPackDisplayState = DefaultPackDisplayState::WaitForShopEntryShow;
  int defaultPackSequenceConfigIndex = 0;
  int64_t defaultPackSequenceConfigBeginTimeStamp = 0;
  int defaultPackRandomLoopConfigIndex = 0;
  int64_t defaultPackRandomLoopConfigBeginTimeStamp = 0;
  bool CanShowShop = false;
  int64_t ShopItemPurchaseByWatchADNumInTodayDicLastUpdateTimeStamp = 0;
  bool HasUnlockStarterPack = false;
  std::map<std::string, UnlockNewAreaPackConfig> idToUnlockNewAreaPackConfigDic;
  std::map<std::string, ShopItemCashAmount> idToShopItemCashAmountDic;
  std::vector<PurchaseActivity> purchaseActivityList;
};

// What has been bought for one store.
struct SceneShopSaveData {
  static void Describe(engine::Fields<SceneShopSaveData>& fields);

  bool HasUnlockStarterPack = false;
  bool hasPurchasePatrol = false;
  std::map<std::string, int> AreaManagerData;  // level by area; absent or 0 is not hired
  std::map<std::string, bool> CleanBotData;
  std::vector<PurchaseActivity> festivalStorePurchaseActivityList;
};

struct PendingPurchaseItems {
  static void Describe(engine::Fields<PendingPurchaseItems>& fields);

  std::vector<ShopItemListItem> pendingItems;  // a stack: the newest is last
};

// An order whose grant is saved, as the store described it. A store may give an id again, to another device or after
// the account was deleted, so the order is known by all three.
struct GrantedOrder {
  static void Describe(engine::Fields<GrantedOrder>& fields);

  std::string transactionId;
  std::string storeId;
  int64_t paidAt = 0;  // milliseconds, as the store tells them

  bool operator==(const GrantedOrder&) const = default;
};

// Purchases begun at the app store and not yet granted, by store product id.
struct ShopItemPurchasePending {
  static void Describe(engine::Fields<ShopItemPurchasePending>& fields);

  std::map<std::string, PendingPurchaseItems> PendingPurchaseItemsDict;
  // Orders whose grant is saved; one delivered again is confirmed without a second grant.
  std::vector<GrantedOrder> grantedOrders;
  // Granted orders known by their id alone, from saves older than `grantedOrders`. They stand only for orders that
  // the store delivers without a time of payment, which its older books hold.
  std::vector<std::string> grantedTransactionIds;
};

}  // namespace Tolvane
