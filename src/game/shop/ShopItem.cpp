/*
 * Answers what a shop item holds and what it costs, as amounts and as display text, and also
 * defines the price methods of ShopItemManager. Real-money prices go through the manager to
 * IAPManager, while gem and cash prices come from price_value. Failed store lookups turn into an
 * empty text instead of an exception, so callers must treat an empty price as not known. Original
 * prices worked out from a discount are cached by price text and discount.
 */
#include "game/shop/ShopItem.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopRules.h"
#include "game/util/Debug.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {

void ShopItemContent::Describe(engine::Fields<ShopItemContent>& fields) { ENGINE_FIELDS(fields, type, value, id); }

void ShopItem::Describe(engine::Fields<ShopItem>& fields) {
  ENGINE_FIELDS(fields, id, name_key, description_key, icon_name, iapID, shopItemPurchaseLimitType,
                writeShopItemPurchaseLimitIntValue, readShopItemPurchaseLimitIntValue,
                writeShopItemPurchaseLimitStringValue, readShopItemPurchaseLimitStringValue, price_type, price_value,
                price_display_discount, originalPriceShopItemId, openPurchaseClaimPanel, closeShopPanel, effectAmount,
                cashCalculateType, displayStore, contents, originalContents);
}

void ShopItemListItem::Describe(engine::Fields<ShopItemListItem>& fields) { ENGINE_FIELDS(fields, shopItem, storeIdx); }

std::string ShopItem::GetName() const {
  return engine::IsBlank(name_key) ? std::string() : TranslateUtil::GetTranslationByKey(name_key);
}

float ShopItem::GetContentValue(ShopItemContentType type) const {
  // The first content of the type wins. A missing type gives 0, the same as a content worth 0, so
  // use HasContentType to tell the two apart.
  const auto content = std::ranges::find(contents, type, &ShopItemContent::type);
  if (content == contents.end()) return 0;
  if (type != ShopItemContentType::cash) return content->value;
  switch (cashCalculateType) {
    case CashCalculateType::fixed_value:
      return content->value;
    case CashCalculateType::multiply_static:
      // The content's own value plays no part here: the amount is looked up by item id and current
      // store.
      return static_cast<float>(
          ShopItemManager::GetShopItemCashMultiplyStaticValue(id, ConfigManager::CurrentStoreIndex()));
    case CashCalculateType::multiply_dynamic:
      break;
  }
  // With a value of 3 and a CurrentAdCashReward of 200 this gives 600. The result moves with that
  // reward, so it should not be stored for later.
  return content->value * static_cast<float>(PersistenceData::Instance().SceneData.CurrentAdCashReward);
}

bool ShopItem::HasContentType(ShopItemContentType type) const {
  return std::ranges::find(contents, type, &ShopItemContent::type) != contents.end();
}

bool ShopItem::HasOriginalContentType(ShopItemContentType type) const {
  return std::ranges::find(originalContents, type, &ShopItemContent::type) != originalContents.end();
}

bool ShopItem::CanDisplayInStore(int storeIndex) const {
  // storeIndex counts from 0 and displayStore from 1, so index 0 looks for 1. An empty list admits
  // every store.
  return displayStore.empty() || std::ranges::find(displayStore, storeIndex + 1) != displayStore.end();
}

std::string ShopItem::GetPriceString() const {
  switch (price_type) {
    case ShopItemPriceType::real_money:
      return ShopItemManager::GetShopItemRealMoneyString(iapID);
    case ShopItemPriceType::gem:
    case ShopItemPriceType::cash:
      return engine::ToText(price_value);
    case ShopItemPriceType::ad:
      return "Free";
    case ShopItemPriceType::always_free:
      // always_free ends in an empty text, unlike an ad item, which reads "Free".
      break;
  }
  return {};
}

std::string ShopItem::GetOriginalPriceString() const {
  // No original price is given until the item's own price has loaded. Asking HasLoadIAPPrice first
  // also avoids the error that GetShopItemRealMoneyString logs before the store is ready.
  if (price_type == ShopItemPriceType::real_money && !ShopItemManager::HasLoadIAPPrice(iapID)) return {};
  return ShopItemManager::Instance()->GetShopItemOriginalPriceString(*this);
}

// Price texts of the manager

std::string ShopItemManager::GetShopItemRealMoneyString(const std::string& iapId) {
  try {
    const engine::Ref<IAP::IAPManager> purchases = IAP::IAPManager::Instance();
    if (!purchases || !purchases->IsIAPinitialized()) {
      Debug::LogError("IAPManager is not initialized");
      return {};
    }
    return purchases->FetchProductPrice(iapId);
  } catch (const std::exception& error) {
    Debug::LogException(error);
    return {};
  }
}

// Logs nothing itself, so it can be asked repeatedly while the store is still starting.
bool ShopItemManager::HasLoadIAPPrice(const std::string& iapId) {
  try {
    const engine::Ref<IAP::IAPManager> purchases = IAP::IAPManager::Instance();
    return purchases && purchases->IsIAPinitialized() && !purchases->FetchProductPrice(iapId).empty();
  } catch (const std::exception&) {
    return false;
  }
}

std::string ShopItemManager::GetShopItemOriginalPriceString(const ShopItem& shopItem) {
  // Null both when no original is named and when its id is not found. Either way the discount is
  // used instead.
  const ShopItem* original =
      shopItem.originalPriceShopItemId.empty() ? nullptr : GetShopItemByID(shopItem.originalPriceShopItemId);
  if (shopItem.price_type != ShopItemPriceType::real_money) {
    if (original) return engine::ToText(original->price_value);
    return engine::ToText(ShopRules::OriginalWholePrice(shopItem.price_value, shopItem.price_display_discount));
  }
  if (original) return GetShopItemRealMoneyString(original->iapID);
  const std::string own = GetShopItemRealMoneyString(shopItem.iapID);
  // Without a discount the item's own price is also its original price.
  if (!(shopItem.price_display_discount > 0)) return own;
  try {
    return GetOriginalPrice(own, shopItem.price_display_discount);
  } catch (const std::exception&) {
    // A price text that cannot be worked back gives no original price, and the caller sees no
    // exception.
    return {};
  }
}

std::string ShopItemManager::GetOriginalPrice(const std::string& discountedPriceStr, float discount) {
  auto& cache = engine::State<OriginalPriceCache>().texts;
  // The discount is part of the key because one price text has a different original under each
  // discount.
  const std::string key = discountedPriceStr + "_" + engine::ToText(discount);
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
  // The right side is evaluated before cache[key] creates an entry, so if it throws, no empty text
  // is left behind to be returned next time.
  return cache[key] = ShopRules::OriginalPriceText(discountedPriceStr, discount);
}

double ShopItemManager::ParsePrice(const std::string& priceStr, std::string& currencySymbol) {
  const ShopRules::ParsedPrice parsed = ShopRules::ParsePrice(priceStr);
  // Assigned only after parsing succeeds, so if ParsePrice throws the caller's symbol is
  // unchanged.
  currencySymbol = parsed.currencySymbol;
  return parsed.amount;
}

std::string ShopItemManager::FormatPrice(double price, const std::string& currencySymbol) {
  return ShopRules::FormatPrice(price, currencySymbol);
}

}  // namespace Tolvane
