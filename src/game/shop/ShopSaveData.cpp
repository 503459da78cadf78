/*
 * Names the members of the shop's save records for engine::Fields, one Describe to a record. A
 * member left out of its list is not passed on, so a new field goes into both the struct and the
 * list.
 */
#include "game/shop/ShopSaveData.h"

#include "engine/core/Fields.h"

namespace Tolvane {

void PurchaseActivity::Describe(engine::Fields<PurchaseActivity>& fields) {
  ENGINE_FIELDS(fields, shopItemId, purchaseTimeStamp, onStoreIndex);
}

// Not the settings record of the same name in ShopPanelConfigSO: this one holds the progress of a
// single pack.
void ShopSaveData::UnlockNewAreaPackConfig::Describe(engine::Fields<UnlockNewAreaPackConfig>& fields) {
  ENGINE_FIELDS(fields, shopItemId, hasUnlocked, unlockTimeStamp, hasPurchased);
}

void ShopSaveData::ShopItemCashAmount::Describe(engine::Fields<ShopItemCashAmount>& fields) {
  ENGINE_FIELDS(fields, cashAmount, storeIndex);
}

void ShopSaveData::Describe(engine::Fields<ShopSaveData>& fields) {
  ENGINE_FIELDS(fields, hasPurchaseNonConsumableIAPIDList, ShopItemPurchaseByWatchADNumInTodayDic,
                idToLastGetFreeShopItemTimeStampDic, LastCashOfferTimeStamp, hasPurchasePackageGroupList,
                currentCashOfferShopItemIdList, defaultPackDisplayState, defaultPackSequenceConfigIndex,
                defaultPackSequenceConfigBeginTimeStamp, defaultPackRandomLoopConfigIndex,
                defaultPackRandomLoopConfigBeginTimeStamp, CanShowShop,
                ShopItemPurchaseByWatchADNumInTodayDicLastUpdateTimeStamp, HasUnlockStarterPack,
                idToUnlockNewAreaPackConfigDic, idToShopItemCashAmountDic, purchaseActivityList);
}

// ShopSaveData has a HasUnlockStarterPack too; that one belongs to the account, this one to a
// store.
void SceneShopSaveData::Describe(engine::Fields<SceneShopSaveData>& fields) {
  ENGINE_FIELDS(fields, HasUnlockStarterPack, hasPurchasePatrol, AreaManagerData, CleanBotData,
                festivalStorePurchaseActivityList);
}

void PendingPurchaseItems::Describe(engine::Fields<PendingPurchaseItems>& fields) {
  ENGINE_FIELDS(fields, pendingItems);
}

// Equality compares all three members, so without one of them a reloaded order would no longer
// match the same order delivered again.
void GrantedOrder::Describe(engine::Fields<GrantedOrder>& fields) {
  ENGINE_FIELDS(fields, transactionId, storeId, paidAt);
}

void ShopItemPurchasePending::Describe(engine::Fields<ShopItemPurchasePending>& fields) {
  ENGINE_FIELDS(fields, PendingPurchaseItemsDict, grantedOrders, grantedTransactionIds);
}

}  // namespace Tolvane
