/*
 * Turns catalogue rows into shop entries, trims from them what the player already owns, and
 * carries a purchase from the limit check through payment and grant to the callbacks and store
 * events. Purchase picks the route by price type, and the routes meet in OnPurchaseResult, whose
 * last argument says whether the grant is still to be made. The lists of managers, guards and
 * robots point into the catalogue vector, so they are valid only while it is not refilled. Code
 * that answers later keeps an entry's id and looks the entry up again.
 */
#include "game/shop/ShopItemManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/ParseEnum.h"
#include "game/data/config/ShopTables.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopOwnership.h"
#include "game/shop/ShopRules.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

// Owns the one manager. Instance gives null until Make has filled it.
struct Holder {
  std::unique_ptr<ShopItemManager> manager;
};

// A ConfigManager instance is taken as the sign that a store is loaded. Stars and cash counted by
// the store's earnings cannot be granted without one.
bool IsStoreLive() { return ConfigManager::Instance() != nullptr; }

// A content that the account owns for good once bought, by the flag that says so. Packs leave out what the player
// owns of the upgrades and the end of adverts; the sparkle trail stays in every pack that holds it.
struct OwnedForGood {
  ShopItemContentType kind;
  // Member pointers let one table row serve both the trimming in UpdateAllShopItemContent and the
  // grant in ProcessPurchaseSuccessShopItem, which each apply them to the account.
  bool (globalData::*has)() const;
  void (globalData::*set)(bool);
  bool leftOutOnceOwned = true;
};

constexpr OwnedForGood kOwnedForGood[] = {
    {ShopItemContentType::noads, &globalData::HasPurchaseRemoveAD, &globalData::SetHasPurchaseRemoveAD},
    {ShopItemContentType::permanent_increase_speed, &globalData::HasPurchasePermanentIncreaseSpeed,
     &globalData::SetHasPurchasePermanentIncreaseSpeed},
    {ShopItemContentType::permanent_increase_capacity, &globalData::HasPurchasePermanentIncreaseCapacity,
     &globalData::SetHasPurchasePermanentIncreaseCapacity},
    {ShopItemContentType::permanent_particle, &globalData::HasPurchasePermanentParticleEffect,
     &globalData::SetHasPurchasePermanentParticleEffect, false},
};

// Null for a kind without a row, such as gem, so callers must test the result. A found pointer
// stays valid, since the table is a constant of the program.
const OwnedForGood* OwnedForGoodOf(ShopItemContentType kind) {
  const auto* owned = std::ranges::find(kOwnedForGood, kind, &OwnedForGood::kind);
  return owned == std::end(kOwnedForGood) ? nullptr : owned;
}

}  // namespace

ShopItem ShopItemManager::BuildShopItem(const RawShopItemConfig& row) {
  ShopItem item;
  item.id = row.id;
  item.name_key = row.name_key;
  item.description_key = row.description_key;
  item.icon_name = row.icon_name;
  item.iapID = row.iapID;
  item.shopItemPurchaseLimitType = ParseEnum<ShopItemPurchaseLimitType>(row.shopItemPurchaseLimitType);
  // The limit type decides how the same two columns are read: as group names or as numbers. A
  // daily row with "3" in its read column gets the number 3 and keeps both strings empty. The
  // remaining types ignore the columns.
  switch (item.shopItemPurchaseLimitType) {
    case ShopItemPurchaseLimitType::group:
      item.writeShopItemPurchaseLimitStringValue = row.writeShopItemPurchaseLimitValue;
      item.readShopItemPurchaseLimitStringValue = row.readShopItemPurchaseLimitValue;
      break;
    case ShopItemPurchaseLimitType::daily:
    case ShopItemPurchaseLimitType::limitPerDuration:
      item.writeShopItemPurchaseLimitIntValue = engine::ParseInt(row.writeShopItemPurchaseLimitValue);
      item.readShopItemPurchaseLimitIntValue = engine::ParseInt(row.readShopItemPurchaseLimitValue);
      break;
    default:
      break;
  }
  item.price_type = ParseEnum<ShopItemPriceType>(row.price_type);
  item.price_value = row.price_value;
  item.price_display_discount = row.price_display_discount;
  item.originalPriceShopItemId = row.originalPriceShopItemId;
  // Only an exact "Y" switches a flag on; a small "y" or an empty cell leaves it off.
  item.openPurchaseClaimPanel = row.openPurchaseClaimPanel == "Y";
  item.closeShopPanel = row.closeShopPanel == "Y";
  item.effectAmount = row.effectAmount;
  item.cashCalculateType = ParseEnum<CashCalculateType>(row.cashCalculateType);
  // An empty column must leave the list empty, which stands for every store. "1, 3" becomes the
  // store numbers 1 and 3.
  if (!row.displayStore.empty()) {
    for (const std::string& piece : engine::Split(row.displayStore, ',')) {
      item.displayStore.push_back(engine::ParseInt(engine::Trim(piece)));
    }
  }
  // The two columns are paired by index below, so a row with unequal lengths is refused before the
  // loop could read past the shorter one.
  if (row.content_type.size() != row.content_value.size()) {
    throw engine::FormatError("content_type and content_value must be of one length");
  }
  for (std::size_t index = 0; index < row.content_type.size(); ++index) {
    ShopItemContent content;
    content.type = ParseEnum<ShopItemContentType>(row.content_type[index]);
    const std::string& value = row.content_value[index];
    // For these three kinds the value column is an identifier and the number stays 0. For the
    // others it is a whole number and the id stays empty. An empty cell counts as 0, which suits
    // kinds that need no amount.
    switch (content.type) {
      case ShopItemContentType::areaManager:
      case ShopItemContentType::patrol:
      case ShopItemContentType::cleanBot:
        content.id = value;
        break;
      default:
        content.value = value.empty() ? 0.0f : static_cast<float>(engine::ParseInt(value));
    }
    item.originalContents.push_back(content);
  }
  // Both lists start equal. Only contents is trimmed later; originalContents remains the full pack
  // from which each refresh starts again.
  item.contents = item.originalContents;
  return item;
}

ShopItemManager* ShopItemManager::Instance() { return engine::State<Holder>().manager.get(); }

ShopPanelConfigSO& ShopItemManager::shopPanelConfigSO() { return GlobalConfigManager::Instance()->shopPanelConfigSO(); }

ShopSaveData& ShopItemManager::ShopSaveData() { return Account().ShopSaveData; }

ShopItemManager::ShopItemManager() {
  UnlockManager::OnUnlockUpdateAfter_DontDestroy().Add(*this, [this] { OnUnlock(); });
}

ShopItemManager& ShopItemManager::Make() {
  auto& holder = engine::State<Holder>();
  // The constructor is private, so std::make_unique could not call it. When a manager is replaced,
  // the new one is constructed before the assignment destroys the old one.
  holder.manager = std::unique_ptr<ShopItemManager>(new ShopItemManager());
  return *holder.manager;
}

void ShopItemManager::InitAfterGlobalConfig(const RawShopItemDatabase& rawShopItemDatabase) {
  shopItems.clear();
  for (const RawShopItemConfig& row : rawShopItemDatabase.RawShopItemConfigs) shopItems.push_back(BuildShopItem(row));
  allManagerShopItems.clear();
  allPatrolShopItems.clear();
  allCleanBotShopItems.clear();
  // The pointers are taken in a second pass because push_back can move the entries while the
  // vector grows, which would leave earlier pointers dangling. An entry with several of these
  // kinds goes into several lists.
  for (ShopItem& item : shopItems) {
    if (item.HasOriginalContentType(ShopItemContentType::areaManager)) allManagerShopItems.push_back(&item);
    if (item.HasOriginalContentType(ShopItemContentType::patrol)) allPatrolShopItems.push_back(&item);
    if (item.HasOriginalContentType(ShopItemContentType::cleanBot)) allCleanBotShopItems.push_back(&item);
  }
}

void ShopItemManager::UpdateAllShopItemContent() {
  const globalData& account = Account();
  for (ShopItem& item : shopItems) {
    // Starting from the full pack makes the refresh repeatable: a content trimmed earlier comes
    // back if the account no longer counts as owning it.
    item.contents = item.originalContents;
    std::erase_if(item.contents, [&](const ShopItemContent& content) {
      const OwnedForGood* owned = OwnedForGoodOf(content.type);
      return owned && owned->leftOutOnceOwned && (account.*owned->has)();
    });
  }
  for (ShopItem* item : allManagerShopItems) {
    item->contents = item->originalContents;
    const int store = ShopOwnership::OwnStoreIndex(*item);
    // A bundle has "all" in its id, in capitals or not, and more than one content. "Manager_ALL"
    // with three managers is one; the same id with a single manager is not.
    const bool bundle = engine::Contains(engine::ToLower(item->id), "all") && item->originalContents.size() > 1;
    const bool upgradable = item->shopItemPurchaseLimitType == ShopItemPurchaseLimitType::singleFestivalVIPManager;
    // A manager not yet unlocked stays on offer. One already unlocked is dropped from a bundle and
    // from an entry that cannot upgrade; a singleFestivalVIPManager entry keeps it for as long as
    // it can still be upgraded.
    std::erase_if(item->contents, [&](const ShopItemContent& content) {
      if (content.type != ShopItemContentType::areaManager || !ShopOwnership::ManagerHasUnlocked(content.id, store))
        return false;
      if (bundle || !upgradable) return true;
      return !ShopOwnership::ManagerCanUnlockOrUpgrade(content.id, store);
    });
  }
  for (ShopItem* item : allCleanBotShopItems) {
    item->contents = item->originalContents;
    const int store = ShopOwnership::OwnStoreIndex(*item);
    std::erase_if(item->contents, [&](const ShopItemContent& content) {
      return content.type == ShopItemContentType::cleanBot && ShopOwnership::CleanBotBought(content.id, store);
    });
  }
}

// The pointer leads into the catalogue and must not be kept across InitAfterGlobalConfig. An
// unknown id gives null.
ShopItem* ShopItemManager::GetShopItemByID(const std::string& id) {
  const auto item = std::ranges::find(shopItems, id, &ShopItem::id);
  return item == shopItems.end() ? nullptr : &*item;
}

int64_t ShopItemManager::GetShopItemCashMultiplyStaticValue(const std::string& shopItemId, int currentStoreIndex) {
  const auto& amounts = ShopSaveData().idToShopItemCashAmountDic;
  // An amount is good only for the store it was fixed for: one recorded for store index 2 reads as
  // 0 in store index 3, just as a missing one does.
  const auto amount = amounts.find(shopItemId);
  if (amount == amounts.end() || amount->second.storeIndex != currentStoreIndex) return 0;
  return amount->second.cashAmount;
}

void ShopItemManager::SetShopItemCashMultiplyStaticValue(const std::string& shopItemId, float adReward,
                                                         int storeIndex) {
  const ShopItem* item = GetShopItemByID(shopItemId);
  float value = 0;
  if (item) {
    // The last cash content wins if there are several. An unknown entry, or one without cash,
    // leaves the value at 0, and that 0 is still recorded.
    for (const ShopItemContent& content : item->contents) {
      if (content.type == ShopItemContentType::cash) value = content.value;
    }
  }
  // Each entry has one amount, so a new one replaces the old even if that was for another store. A
  // value of 3 and a reward of 33.5 make 100.5, stored as 100.
  ShopSaveData().idToShopItemCashAmountDic[shopItemId] = {ShopRules::TruncateToLong(value * adReward), storeIndex};
}

// Purchases

void ShopItemManager::Purchase(ShopItem& shopItem, PurchaseCallback purchaseResultCallback, bool forceFree) {
  // Holds references to the arguments, so it may only be used within this call; the advert and
  // store routes take the callback itself instead. The grant flag matters only with Success, as
  // other results return before any grant.
  const auto finish = [&](PurchaseResult result, bool grant) {
    OnPurchaseResult(shopItem, result, purchaseResultCallback, grant);
  };
  // Today's free entry is tested before the limits, so a reached limit does not hold it back.
  if (shopPanelConfigSO().IsShopItemHasFreeAD(shopItem.id) && !IsTodayFreeShopItemHasGot(shopItem.id)) {
    return finish(PurchaseResult::Success, true);
  }
  if (HasReachPurchaseLimit(shopItem)) return finish(PurchaseResult::ReachLimit, true);
  // Comes after the limit check, so even a forced free purchase can end in ReachLimit.
  if (forceFree) return finish(PurchaseResult::Success, true);

  PersistenceData& save = PersistenceData::Instance();
  switch (shopItem.price_type) {
    case ShopItemPriceType::real_money:
      return GotoIAPurchase(shopItem, std::move(purchaseResultCallback));
    case ShopItemPriceType::gem:
      if (!save.HasEnoughDiamond(shopItem.price_value)) return finish(PurchaseResult::Failed, true);
      // The grant comes first: one that cannot be made throws before the price is taken.
      save.SaveTogether([&] {
        ProcessPurchaseSuccessShopItem({shopItem, ConfigManager::CurrentStoreIndex()});
        save.AddDiamond(-shopItem.price_value, "PurchaseShopItemByGem", true, false);
      });
      // The contents were granted inside SaveTogether above; passing true here would grant them a
      // second time.
      return finish(PurchaseResult::Success, false);
    case ShopItemPriceType::cash:
      if (!save.HasEnoughMoney(shopItem.price_value)) return finish(PurchaseResult::Failed, true);
      save.AddMoney(-shopItem.price_value, "PurchaseShopItem_" + shopItem.id, true, false);
      return finish(PurchaseResult::Success, true);
    case ShopItemPriceType::ad:
      return GotoWatchAD(shopItem, std::move(purchaseResultCallback));
    case ShopItemPriceType::always_free:
      return finish(PurchaseResult::Success, true);
  }
}

void ShopItemManager::GotoWatchAD(ShopItem& shopItem, PurchaseCallback callback) {
  // The advert ends after this call may have returned, so the callbacks carry the id and find the
  // entry again. If it is gone by then, nothing is reported.
  const std::string id = shopItem.id;
  if (!AdManager::Instance()) return OnPurchaseResult(shopItem, PurchaseResult::AD_WatchFailed, callback, true);
  AdManager::Instance()->ShowReward(
      "shopWatchAD",
      [this, id, callback](float) {
        if (ShopItem* item = GetShopItemByID(id)) OnPurchaseResult(*item, PurchaseResult::Success, callback, true);
      },
      [this, id, callback] {
        if (ShopItem* item = GetShopItemByID(id))
          OnPurchaseResult(*item, PurchaseResult::AD_WatchFailed, callback, true);
      });
}

void ShopItemManager::GotoIAPurchase(ShopItem& shopItem, PurchaseCallback callback) {
  const std::string id = shopItem.id;
  // Captures by value because the store may answer long after this call. It passes false, so
  // OnPurchaseResult only presents the purchase and does not grant it.
  const auto finish = [this, id, callback](PurchaseResult result) {
    if (ShopItem* item = GetShopItemByID(id)) OnPurchaseResult(*item, result, callback, false);
  };
  try {
    const IAP::IAPManager* purchases = IAP::IAPManager::Instance().Get();
    // Thrown into the handler below, so a missing manager is logged and reported as Failed like
    // any other error.
    if (!purchases) throw engine::InvalidOperation("There is no IAPManager");
    // A copy of the entry with the store index of this moment, so a later refresh of the catalogue
    // or a change of store does not alter what was bought or for whom.
    const ShopItemListItem bought{shopItem, ConfigManager::CurrentStoreIndex()};
    IAP::IAPManager::Instance()->PurchaseProduct(
        shopItem.iapID, [finish] { finish(PurchaseResult::Success); }, [finish] { finish(PurchaseResult::Failed); },
        &bought);
  } catch (const std::exception& error) {
    Debug::LogException(error);
    finish(PurchaseResult::Failed);
  }
}

void ShopItemManager::OnPurchaseResult(ShopItem& shopItem, PurchaseResult result, const PurchaseCallback& callback,
                                       bool isCallProcessPurchaseSuccessShopItem) {
  if (result != PurchaseResult::Success) {
    if (callback) callback(shopItem, result);
    return;
  }
  if (isCallProcessPurchaseSuccessShopItem) {
    ProcessPurchaseSuccessShopItem({shopItem, ConfigManager::CurrentStoreIndex()});
  }
  // Must come before the refresh, which trims what was just bought. For a pack of gems and noads,
  // the record keeps both for the result panel, while the entry itself is left with the gems.
  RecordLastPurchaseShopItemBeforePurchaseContents(shopItem);
  UpdateAllShopItemContent();
  UpdateDefaultPackAfterPurchase();

  if (shopItem.closeShopPanel && presentation.closeShopPanels) presentation.closeShopPanels();
  // With a result panel the caller hears of the success once the panel is claimed; without one it
  // hears at once.
  if (shopItem.openPurchaseClaimPanel && presentation.openResultPanel) {
    const std::string id = shopItem.id;
    presentation.openResultPanel(shopItem, lastPurchaseShopItemBeforePurchaseContents, PurchaseResult::Success,
                                 [this, id, callback] {
                                   if (ShopItem* item = GetShopItemByID(id); item && callback) {
                                     callback(*item, PurchaseResult::Success);
                                   }
                                 });
  } else {
    if (presentation.playCollectEffect) presentation.playCollectEffect(shopItem);
    if (callback) callback(shopItem, PurchaseResult::Success);
  }

  if (const engine::Ref<InstanceManager> store = InstanceManager::Instance()) {
    store->OnPurchaseSuccess.Emit();
    store->OnPurchaseSuccessWithShopItem.Emit(shopItem);
    // Reads originalContents because the refresh above may already have trimmed the manager just
    // bought from contents, and its event would then be missed.
    for (const ShopItemContent& content : shopItem.originalContents) {
      if (content.type == ShopItemContentType::areaManager) store->OnAreaManagerStateChange.Emit(content.id, true);
    }
  }
}

bool ShopItemManager::ProcessPurchaseSuccessShopItem(const ShopItemListItem& shopItemListItem) {
  const ShopItem& item = shopItemListItem.shopItem;
  const int store = shopItemListItem.storeIdx;
  const bool isPay = item.price_type == ShopItemPriceType::real_money;
  PersistenceData& save = PersistenceData::Instance();
  // True only when the grant is for the store that is loaded now. Otherwise cash and stars are
  // addressed to the other store by its index.
  const bool inCurrentStore = ConfigManager::LastStoreIndex() == store && IsStoreLive();

  // Every amount and every record is settled before anything changes, so that a grant that cannot be made leaves no
  // part of itself behind to be granted again.
  const auto amount = [&](ShopItemContentType type) { return ShopRules::TruncateToInt(item.GetContentValue(type)); };
  save.GetStoreDataGlobalByIdx(store);
  for (const ShopItemContent& content : item.contents) {
    // A guard's id is a store number from 1, so "3" means store index 2.
    if (content.type == ShopItemContentType::patrol) save.GetStoreDataGlobalByIdx(engine::ParseInt(content.id) - 1);
  }
  if (item.shopItemPurchaseLimitType == ShopItemPurchaseLimitType::onceInFestival) {
    save.GetStoreDataGlobalByIdx(ConfigManager::LevelMapperConfigDatabase().GetCurrentActivityLevelID());
  }
  // Only fixed_value cash can be granted without a live store, since the other two ways of
  // counting depend on one.
  if (item.HasContentType(ShopItemContentType::cash) && item.cashCalculateType != CashCalculateType::fixed_value &&
      !IsStoreLive()) {
    throw engine::InvalidOperation("The cash of " + item.id + " is counted in a store, and none is live");
  }
  if (item.HasContentType(ShopItemContentType::star) && !IsStoreLive()) {
    throw engine::InvalidOperation("The stars of " + item.id + " need a live store");
  }

  // Contents that save by themselves wait, so that no file holds a part of the grant.
  const PersistenceData::SaveResult saved = save.SaveTogether([&] {
    // Logged in the same save as the contents, so the limits and the goods reach the disk
    // together.
    OnPurchaseSuccessSetPurchaseLimit(item, store);
    globalData& account = Account();
    for (const ShopItemContent& content : item.contents) {
      SceneShopSaveData& own = save.GetStoreDataGlobalByIdx(store).SceneShopSaveData;
      switch (content.type) {
        case ShopItemContentType::cash: {
          // A multiply_static pack pays the amount recorded when it was offered, looked up for the
          // store of the grant; the other ways take theirs from GetContentValue.
          const int cash =
              item.cashCalculateType == CashCalculateType::multiply_static
                  ? ShopRules::TruncateToInt(static_cast<float>(GetShopItemCashMultiplyStaticValue(item.id, store)))
                  : amount(content.type);
          const std::string name = "InShopBuyMoneyByGem_" + item.id;
          // A purchase may be for a store the player has since left. Its cash then goes into that
          // store's own record instead of the current balance.
          if (inCurrentStore) {
            save.AddMoney(cash, name, false, isPay);
          } else {
            save.GetStoreDataGlobalByIdx(store).AddMoney(cash, name, isPay);
          }
          break;
        }
        case ShopItemContentType::gem:
          save.AddDiamond(amount(content.type), "InShopBuyGem_" + item.id, false, isPay);
          break;
        case ShopItemContentType::star:
          if (inCurrentStore) {
            save.AddStar(amount(content.type), false);
          } else {
            save.AddStar(amount(content.type), store);
          }
          break;
        case ShopItemContentType::token:
          save.AddSkillCoin(amount(content.type), "InShopBuySkillcoin_" + item.id, false, isPay);
          break;
        case ShopItemContentType::special:
          account.SetHasPurchasePermanentIncreaseSpeedCapacity(true);
          break;
        case ShopItemContentType::areaManager:
          // Raised by one rather than set, so buying a manager again counts as a further step.
          ++own.AreaManagerData[content.id];
          break;
        case ShopItemContentType::patrol:
          // Marks the store named by the guard's id, which need not be the store the purchase was
          // made for.
          save.GetStoreDataGlobalByIdx(engine::ParseInt(content.id) - 1).SceneShopSaveData.hasPurchasePatrol = true;
          break;
        case ShopItemContentType::cleanBot:
          own.CleanBotData[content.id] = true;
          break;
        default:
          if (const OwnedForGood* owned = OwnedForGoodOf(content.type)) (account.*owned->set)(true);
          break;
      }
    }
  });
  // In a gem purchase the outer SaveTogether has yet to write, so this is false there although the
  // grant was made.
  return saved == PersistenceData::SaveResult::Written;
}

}  // namespace Tolvane
