// The purchase limits of the catalogue and the daily free copy.
#include <algorithm>

#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/ServerTimeLoader.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopOwnership.h"

namespace Tolvane {
namespace {

// Whole seconds from the server time loader, so the limits below do not read the device clock
// directly.
int64_t Now() { return ServerTimeLoader::TsInSec(); }

bool Lists(const std::vector<std::string>& list, const std::string& value) {
  return std::ranges::find(list, value) != list.end();
}

bool OwnsCapacity() { return Account().HasPurchasePermanentIncreaseCapacity(); }
bool OwnsSpeed() { return Account().HasPurchasePermanentIncreaseSpeed(); }

// A pack sold at a discount and at its full price is one pack under two entries that sell one store product: a
// purchase of either is a purchase of both, so that what the limit says was bought once is not sold again by the other.
bool IsPurchaseOf(const PurchaseActivity& record, const ShopItem& shopItem) {
  // The same id settles it first, so an item without a store product still matches its own
  // purchases.
  if (record.shopItemId == shopItem.id) return true;
  // Without this, two items that both lack a store product would compare equal and block each
  // other.
  if (shopItem.iapID.empty()) return false;
  // A record whose id the manager no longer finds counts as no purchase of this item.
  const ShopItem* bought = ShopItemManager::Instance()->GetShopItemByID(record.shopItemId);
  return bought && bought->iapID == shopItem.iapID;
}

}  // namespace

// The checks on what is already owned come before the limit type, so they hold whatever type the
// item has. Only when none of them applies does the switch read the purchase log, the counters or
// the groups.
bool ShopItemManager::HasReachPurchaseLimit(const ShopItem& shopItem) {
  // An item with nothing in it counts as sold out, which keeps it out of the offers that ask here
  // first.
  if (shopItem.contents.empty()) return true;
  if (Lists(ShopSaveData().hasPurchaseNonConsumableIAPIDList, shopItem.iapID) && !shopItem.iapID.empty()) return true;
  if (IsVIPManagerAndReachPurchaseLimit(shopItem) || IsCleanBotAndHasReachPurchaseLimit(shopItem) ||
      IsNoadsButHasPurchaseRemoveAD(shopItem) || IsPermanentIncreaseHasPurchase(shopItem)) {
    return true;
  }
  const std::vector<PurchaseActivity>& log = ShopSaveData().purchaseActivityList;
  const auto logged = [&](const PurchaseActivity& record) { return IsPurchaseOf(record, shopItem); };
  switch (shopItem.shopItemPurchaseLimitType) {
    // Without a limit type, only a new-area pack can be used up. Its flag is set on purchase and
    // replaced when the pack is armed again, so a later offer can be bought anew.
    case ShopItemPurchaseLimitType::no: {
      if (!IsShopItemUnlockNewAreaPackStatic(shopItem.id)) return false;
      const auto& states = ShopSaveData().idToUnlockNewAreaPackConfigDic;
      const auto state = states.find(shopItem.id);
      return state != states.end() && state->second.hasPurchased;
    }
    // The group checked here is the read value, while a purchase records the write value. The two
    // may differ, so buying one item can close another.
    case ShopItemPurchaseLimitType::group:
      return HasPurchasePackageGroup(shopItem.readShopItemPurchaseLimitStringValue);
    // With a limit of 3, counts 0 to 2 leave the item open and a count of 3 closes it.
    case ShopItemPurchaseLimitType::daily:
      return GetWatchADNum(shopItem.id) >= shopItem.readShopItemPurchaseLimitIntValue;
    case ShopItemPurchaseLimitType::oncePerStore:
      return HasPurchaseThisShopItemInStore(shopItem, ConfigManager::CurrentStoreIndex());
    case ShopItemPurchaseLimitType::oncePerAccount:
      return std::ranges::any_of(log, logged);
    case ShopItemPurchaseLimitType::onceInFestival:
      return HasPurchaseThisShopItemInFestivalStore(shopItem, ConfigManager::CurrentStoreIndex());
    // Any purchase inside the duration blocks, so the newest one decides, and the search does not
    // rely on the order of the log. With a duration of 3600 and a purchase at 1000, the item is
    // blocked at 4599 and open again at 4600.
    case ShopItemPurchaseLimitType::limitPerDuration: {
      const PurchaseActivity* latest = nullptr;
      for (const PurchaseActivity& record : log) {
        if (logged(record) && (!latest || record.purchaseTimeStamp > latest->purchaseTimeStamp)) latest = &record;
      }
      return latest && Now() - latest->purchaseTimeStamp < shopItem.readShopItemPurchaseLimitIntValue;
    }
    // Nothing is counted for this type; the manager check above has already had its say.
    case ShopItemPurchaseLimitType::singleFestivalVIPManager:
      return false;
  }
  return false;
}

// True only when nothing in the list can be bought. Ids that match no item count as used up, and
// so does an empty list, which lets the pack schedule move past such a step.
bool ShopItemManager::HasReachPurchaseLimit(const std::vector<std::string>& shopItemIDs) {
  return std::ranges::all_of(shopItemIDs, [this](const std::string& id) {
    const ShopItem* item = GetShopItemByID(id);
    return !item || HasReachPurchaseLimit(*item);
  });
}

// Call this once for each completed purchase: every call appends to the log and, for a daily item,
// raises the count.
void ShopItemManager::OnPurchaseSuccessSetPurchaseLimit(const ShopItem& shopItem, int storeIdx) {
  Tolvane::ShopSaveData& record = ShopSaveData();
  record.purchaseActivityList.push_back({shopItem.id, Now(), storeIdx});
  // The purchase flag of a new-area pack is its whole limit, so the bookkeeping by type is
  // skipped.
  if (IsShopItemUnlockNewAreaPackStatic(shopItem.id)) return AfterPurchaseUnlockNewAreaPack(shopItem.id);
  switch (shopItem.shopItemPurchaseLimitType) {
    // The festival index serves both as the key of the store data and as the store in the record,
    // because the festival lookup compares both.
    case ShopItemPurchaseLimitType::onceInFestival: {
      const int festival = ConfigManager::LevelMapperConfigDatabase().GetCurrentActivityLevelID();
      PersistenceData::Instance()
          .GetStoreDataGlobalByIdx(festival)
          .SceneShopSaveData.festivalStorePurchaseActivityList.push_back({shopItem.id, Now(), festival});
      break;
    }
    case ShopItemPurchaseLimitType::daily:
      // The free copy has its own stamp beside the count, written by the first purchase of the
      // day.
      if (shopPanelConfigSO().IsShopItemHasFreeAD(shopItem.id) && !IsTodayFreeShopItemHasGot(shopItem.id)) {
        SetTodayFreeShopItemHasGot(shopItem.id);
      }
      // Reading the count first also clears the counts of an earlier day, so the first purchase
      // after the day changes gives 1 and not yesterday's number plus one.
      SetWatchADNum(shopItem.id, GetWatchADNum(shopItem.id) + 1);
      break;
    case ShopItemPurchaseLimitType::group:
      AddPurchasePackageGroup(shopItem.writeShopItemPurchaseLimitStringValue);
      break;
    // The remaining types need no more than the log entry written at the top.
    default:
      break;
  }
}

bool ShopItemManager::IsVIPManagerAndReachPurchaseLimit(const ShopItem& shopItem) const {
  // This must come before the store is looked up, since an item that names no store makes that
  // lookup throw.
  if (!shopItem.HasOriginalContentType(ShopItemContentType::areaManager)) return false;
  const int store = ShopOwnership::OwnStoreIndex(shopItem);
  // A lone manager is used up once it is at its highest level, or when its area is not in the
  // store's table.
  if (shopItem.originalContents.size() == 1) {
    return !ShopOwnership::ManagerCanUnlockOrUpgrade(shopItem.originalContents.front().id, store);
  }
  for (const ShopItemContent& content : shopItem.contents) {
    if (!ShopOwnership::ManagerCanUnlockOrUpgrade(content.id, store)) return false;
    if (content.type == ShopItemContentType::areaManager && !ShopOwnership::ManagerHasUnlocked(content.id, store)) {
      return false;
    }
  }
  return true;
}

bool ShopItemManager::IsCleanBotAndHasReachPurchaseLimit(const ShopItem& shopItem) const {
  if (!shopItem.HasOriginalContentType(ShopItemContentType::cleanBot)) return false;
  const int store = ShopOwnership::OwnStoreIndex(shopItem);
  if (shopItem.originalContents.size() == 1) {
    return ShopOwnership::CleanBotBought(shopItem.originalContents.front().id, store);
  }
  // One content of another type is enough to keep a bundle on sale, even when its bots are all
  // owned.
  return std::ranges::all_of(shopItem.contents, [store](const ShopItemContent& content) {
    return content.type == ShopItemContentType::cleanBot && ShopOwnership::CleanBotBought(content.id, store);
  });
}

// Both the id and the original contents must match, so a bundle that merely includes the removal
// of ads stays on sale when its id does not say so.
bool ShopItemManager::IsNoadsButHasPurchaseRemoveAD(const ShopItem& shopItem) {
  return engine::Contains(engine::ToLower(shopItem.id), "noads") &&
         shopItem.HasOriginalContentType(ShopItemContentType::noads) && Account().HasPurchaseRemoveAD();
}

bool ShopItemManager::IsPermanentIncreaseHasPurchase(const ShopItem& shopItem) {
  // This branch answers for good: an owner of the capacity boost alone can still buy the premium
  // item, which the test below would otherwise close.
  if (engine::Contains(engine::ToLower(shopItem.id), "premium")) {
    return OwnsCapacity() && OwnsSpeed() && Account().HasPurchaseRemoveAD();
  }
  return (shopItem.HasOriginalContentType(ShopItemContentType::permanent_increase_capacity) && OwnsCapacity()) ||
         (shopItem.HasOriginalContentType(ShopItemContentType::permanent_increase_speed) && OwnsSpeed());
}

bool ShopItemManager::HasPurchasePackageGroup(const std::string& groupID) {
  return Lists(ShopSaveData().hasPurchasePackageGroupList, groupID);
}

void ShopItemManager::AddPurchasePackageGroup(const std::string& groupID) {
  if (!HasPurchasePackageGroup(groupID)) ShopSaveData().hasPurchasePackageGroupList.push_back(groupID);
}

bool ShopItemManager::HasPurchaseThisShopItemInStore(const ShopItem& shopItem, int storeIndex) {
  return std::ranges::any_of(ShopSaveData().purchaseActivityList, [&](const PurchaseActivity& record) {
    return IsPurchaseOf(record, shopItem) && record.onStoreIndex == storeIndex;
  });
}

bool ShopItemManager::HasPurchaseThisShopItemInAnyStore(const ShopItem& shopItem) {
  return std::ranges::any_of(ShopSaveData().purchaseActivityList,
                             [&](const PurchaseActivity& record) { return IsPurchaseOf(record, shopItem); });
}

bool ShopItemManager::HasPurchaseThisShopItemInFestivalStore(const ShopItem& shopItem, int storeIndex) {
  // A festival store that was never entered has bought nothing, and asking must not make it a record.
  const auto& stores = PersistenceData::Instance().GlobalData.GlobalStoreDatas;
  const auto store = stores.find(storeIndex);
  if (store == stores.end()) return false;
  const auto& log = store->second.SceneShopSaveData.festivalStorePurchaseActivityList;
  return std::ranges::any_of(log, [&](const PurchaseActivity& record) {
    return IsPurchaseOf(record, shopItem) && record.onStoreIndex == storeIndex;
  });
}

// A read can change the save. One stamp serves the counts of every item, so the first read on a
// new day clears them all together; a stamp of 0 means that no day has been started yet.
int ShopItemManager::GetWatchADNum(const std::string& shopItemID) {
  Tolvane::ShopSaveData& record = ShopSaveData();
  int64_t& lastReset = record.ShopItemPurchaseByWatchADNumInTodayDicLastUpdateTimeStamp;
  if (lastReset == 0 || ServerTimeLoader::IsTodayAfterTimestampLocal(lastReset)) {
    record.ShopItemPurchaseByWatchADNumInTodayDic.clear();
    lastReset = Now();
  }
  const auto count = record.ShopItemPurchaseByWatchADNumInTodayDic.find(shopItemID);
  return count == record.ShopItemPurchaseByWatchADNumInTodayDic.end() ? 0 : count->second;
}

// This does not look at the day. Call GetWatchADNum first, or the next read may clear the number
// just stored.
void ShopItemManager::SetWatchADNum(const std::string& shopItemID, int num) {
  ShopSaveData().ShopItemPurchaseByWatchADNumInTodayDic[shopItemID] = num;
}

bool ShopItemManager::IsTodayFreeShopItemHasGot(const std::string& id) {
  const auto& stamps = ShopSaveData().idToLastGetFreeShopItemTimeStampDic;
  const auto stamp = stamps.find(id);
  // Old stamps need no clearing, since a stamp from an earlier day no longer counts.
  return stamp != stamps.end() && !ServerTimeLoader::IsTodayAfterTimestampLocal(stamp->second);
}

void ShopItemManager::SetTodayFreeShopItemHasGot(const std::string& id) {
  ShopSaveData().idToLastGetFreeShopItemTimeStampDic[id] = Now();
}

// One unclaimed free item is enough; entries without a free ad are passed over.
bool ShopItemManager::ShouldShowDailyFreeAlert() const {
  return std::ranges::any_of(shopPanelConfigSO()._DailyAreaConfig.dailyAreaItemConfigs, [](const auto& entry) {
    return entry.hasFreeAD && !IsTodayFreeShopItemHasGot(entry.dailyFreeShopItemid);
  });
}

}  // namespace Tolvane
