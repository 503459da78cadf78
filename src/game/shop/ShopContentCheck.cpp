/*
 * Checks the shop's items, products and rules against each other and stops at the first mismatch
 * by throwing through Refuse. CheckShopContent builds the raw rows into shop items and collects
 * their ids, then runs CheckItems, CheckProducts and CheckRules in that order. The items are
 * checked against the products, and the rules against the collected ids, so the ids must be
 * complete before the rules are read. The tables themselves are only read.
 */
#include "game/shop/ShopContentCheck.h"

#include <map>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/data/config/ShopTables.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanelConfigSO.h"

namespace Tolvane {
namespace {

constexpr char kItemsFile[] = "tables/global/shop_items.json";
constexpr char kProductsFile[] = "tables/global/store_products.json";
constexpr char kRulesFile[] = "tables/global/shop_rules.json";

using Type = ShopItemContentType;

// `expected` is a phrase for what should stand there, as in: tables/global/shop_items.json, row 3
// ("x"): an id. Since this never returns, the code after a check may rely on what was checked.
[[noreturn]] void Refuse(std::string_view file, std::string_view place, std::string_view expected) {
  throw engine::FormatError(engine::Format("{0}, {1}: {2}", file, place, expected));
}

// The types held as plain amounts. ShopItem::GetContentValue stops at the first content of a type,
// so a second amount of the same type in one list would go uncounted.
bool IsCountable(Type type) {
  return type == Type::cash || type == Type::gem || type == Type::star || type == Type::token;
}

// Compares the limit type and the two read values. The write values may differ between the items.
bool HasOneLimit(const ShopItem& one, const ShopItem& other) {
  return one.shopItemPurchaseLimitType == other.shopItemPurchaseLimitType &&
         one.readShopItemPurchaseLimitIntValue == other.readShopItemPurchaseLimitIntValue &&
         one.readShopItemPurchaseLimitStringValue == other.readShopItemPurchaseLimitStringValue;
}

void CheckItems(const std::vector<ShopItem>& items, const IAPConfigDatabase& products, int storeCount) {
  std::set<std::string> ids;
  // Collected before the main loop, so that originalPriceShopItemId may name a row further down.
  for (const ShopItem& item : items) ids.insert(item.id);
  // Entries that sell one store product are one pack at two prices: a purchase of either counts for both.
  std::map<std::string, const ShopItem*> sellers;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const ShopItem& item = items[index];
    // Rows are counted from 1 in messages: index 0 is reported as row 1.
    const std::string row = engine::Format("row {0} (\"{1}\")", index + 1, item.id);
    const auto refuse = [&](std::string_view expected) { Refuse(kItemsFile, row, expected); };
    if (engine::IsBlank(item.id)) refuse("an id");
    if (item.originalContents.empty()) refuse("at least one content_type");
    std::set<Type> countable;
    for (const ShopItemContent& content : item.originalContents) {
      // The insert runs only for countable types, so other types may repeat: two cleanBot contents
      // pass, two gem contents are refused.
      if (IsCountable(content.type) && !countable.insert(content.type).second) {
        refuse("at most one content of each of cash, gem, star and token");
      }
      if (IsCountable(content.type) && content.value < 0) refuse("amounts of 0 or more");
      if (content.type == Type::patrol) {
        // A patrol content carries its store number as text in `id`. With three stores "1" to "3"
        // pass, while "0", "4" and text that is no number are refused. The empty result must be
        // tested before it is dereferenced.
        const std::optional<int> store = engine::TryParseInt(content.id);
        if (!store || *store < 1 || *store > storeCount) refuse("a patrol content naming a store from 1");
      }
      if ((content.type == Type::areaManager || content.type == Type::cleanBot) && content.id.empty()) {
        refuse("the id of each manager and robot");
      }
      // Elsewhere an empty displayStore means every store, as in ShopItem::CanDisplayInStore,
      // which would leave no first store to be the owner.
      if ((content.type == Type::areaManager || content.type == Type::cleanBot) && item.displayStore.empty()) {
        refuse("a displayStore, whose first store owns the manager or robot");
      }
    }
    for (int store : item.displayStore) {
      if (store < 1 || store > storeCount) refuse(engine::Format("displayStore numbers from 1 to {0}", storeCount));
    }
    if (item.price_type == ShopItemPriceType::real_money && !products.GetIAPConfigByID(item.iapID)) {
      refuse("an iapID that store_products.json has, as it is sold for real money");
    }
    if (!item.iapID.empty()) {
      // emplace keeps the first item seen for a product and leaves it in place for later ones.
      // Comparing each later item with that first one is enough, since items that all match it
      // also match each other. Items with an iapID take part whatever their price type.
      const auto [seller, isFirst] = sellers.emplace(item.iapID, &item);
      if (!isFirst && !HasOneLimit(*seller->second, item)) {
        refuse("the purchase limit of \"" + seller->second->id + "\", which sells the same product");
      }
    }
    // Only gem and cash prices are taken from price_value. Real-money items get theirs from the
    // store, and the ad and always_free types show no number.
    if ((item.price_type == ShopItemPriceType::gem || item.price_type == ShopItemPriceType::cash) &&
        item.price_value <= 0) {
      refuse("a price_value above 0");
    }
    // The discount is a fraction, not a percentage: 0.25 passes, while 1 and 25 are refused.
    if (item.price_display_discount < 0 || item.price_display_discount >= 1) {
      refuse("a price_display_discount of 0 or more and below 1");
    }
    if (!item.originalPriceShopItemId.empty() && !ids.contains(item.originalPriceShopItemId)) {
      refuse("an originalPriceShopItemId that names a shop item");
    }
    // Limit types without a case here pass with whatever limit values they carry.
    switch (item.shopItemPurchaseLimitType) {
      case ShopItemPurchaseLimitType::daily:
      case ShopItemPurchaseLimitType::limitPerDuration:
        if (item.readShopItemPurchaseLimitIntValue <= 0) refuse("a readShopItemPurchaseLimitValue above 0");
        break;
      case ShopItemPurchaseLimitType::group:
        if (item.readShopItemPurchaseLimitStringValue.empty() || item.writeShopItemPurchaseLimitStringValue.empty()) {
          refuse("both group names");
        }
        break;
      default:
        break;
    }
  }
}

// ID and StoreID are each unique within their own column. The two sets are separate, so a product
// may use the same text for both.
void CheckProducts(const IAPConfigDatabase& products, int storeCount) {
  std::set<std::string> ids;
  std::set<std::string> storeIds;
  for (std::size_t index = 0; index < products.IAPConfigs.size(); ++index) {
    const IAPConfig& product = products.IAPConfigs[index];
    const std::string row = engine::Format("row {0} (\"{1}\")", index + 1, product.ID);
    const auto refuse = [&](std::string_view expected) { Refuse(kProductsFile, row, expected); };
    // The prefix test also rules out an empty ID, which the call to back() further down depends
    // on.
    for (const std::string& id : {product.ID, product.StoreID}) {
      if (!id.starts_with("quib.") || id != engine::ToLower(id)) refuse("lower-case ids beginning \"quib.\"");
    }
    if (!ids.insert(product.ID).second || !storeIds.insert(product.StoreID).second) refuse("ids of its own");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(product.Price > 0)) refuse("a Price above 0");
    if (product.ProductType == ProductType::Subscription) refuse("a Consumable or NonConsumable product");
    if ((product.IsExpertHotelPass || product.IsEliteHotelPass) && !product.IsActivity) {
      // The last character is the store's index counted from 0. With three stores an id ending in
      // 2 passes and one ending in 3 is refused.
      const char last = product.ID.back();
      if (last < '0' || last > '9' || last - '0' >= storeCount) refuse("a pass id that ends in its store's index");
    }
    // BelongStore counts from 1, unlike the index at the end of a pass id.
    if ((product.IsContainManager || product.IsContainPatrol || product.IsContainCleanBot) &&
        (product.BelongStore < 1 || product.BelongStore > storeCount)) {
      refuse(engine::Format("a BelongStore from 1 to {0}", storeCount));
    }
  }
}

void CheckRules(const ShopPanelConfigSO& rules, const std::set<std::string>& ids, int storeCount) {
  const auto named = [&](std::string_view place, const std::string& id) {
    if (!ids.contains(id)) Refuse(kRulesFile, place, "\"" + id + "\" to name a shop item");
  };
  // With `required` false an empty list passes, but an id that is present must still name a shop
  // item.
  const auto allNamed = [&](std::string_view place, const std::vector<std::string>& list, bool required) {
    if (required && list.empty()) Refuse(kRulesFile, place, "at least one shop item");
    for (const std::string& id : list) named(place, id);
  };
  const auto store = [&](std::string_view place, int number) {
    if (number < 1 || number > storeCount)
      Refuse(kRulesFile, place, engine::Format("a store from 1 to {0}", storeCount));
  };
  for (const auto& icon : rules.ShopItemIdToIcons) allNamed("ShopItemIdToIcons", icon.ids, true);
  const auto& cash = rules._CashAreaConfig;
  // The pools are held by pointer so that the loop does not copy the lists.
  for (const auto& [place, pool] :
       {std::pair{"CashSmallItems", &cash.CashSmallItems}, std::pair{"CashMidItems", &cash.CashMidItems},
        std::pair{"CashLargeItems", &cash.CashLargeItems}}) {
    if (pool->empty()) Refuse(kRulesFile, place, "at least one cash offer");
    for (const auto& offer : *pool) {
      named(place, offer.id);
      if (!(offer.possibility >= 0)) Refuse(kRulesFile, place, "possibilities of 0 or more");
    }
  }
  const auto& gems = rules._GemAreaConfig;
  allNamed("_GemAreaConfig.gemShopItemIds", gems.gemShopItemIds, true);
  // The list is known to hold at least one id by now. With three gem items, badge indexes 0 to 2
  // pass.
  for (int badge : {gems.bestOfferDisplayIndex, gems.popularDisplayIndex}) {
    if (badge < 0 || badge >= std::ssize(gems.gemShopItemIds)) {
      Refuse(kRulesFile, "_GemAreaConfig", "badge indexes within gemShopItemIds");
    }
  }
  if (rules._DailyAreaConfig.dailyAreaItemConfigs.empty()) {
    Refuse(kRulesFile, "_DailyAreaConfig", "at least one daily entry");
  }
  for (const auto& daily : rules._DailyAreaConfig.dailyAreaItemConfigs)
    named("_DailyAreaConfig", daily.dailyFreeShopItemid);
  using Kind = ShopPanelConfigSO::DefaultPackSequenceConfig::DefaultPackSequenceConfigShowType;
  // The regular and the two festive configurations go through the same checks, and `place` tells
  // them apart in the message.
  for (const auto& [place, config] : {std::pair{"_DefaultPackConfig", &rules._DefaultPackConfig},
                                      std::pair{"_HalloweenDefaultPackConfig", &rules._HalloweenDefaultPackConfig},
                                      std::pair{"_ChristmasDefaultPackConfig", &rules._ChristmasDefaultPackConfig}}) {
    const auto& steps = config->defaultPackSequenceConfig;
    if (steps.empty()) Refuse(kRulesFile, place, "at least one sequence step");
    // front() needs the emptiness test above it. The first step has no step before it, so it
    // cannot be of the kind PreviousCountDown.
    if (steps.front().type == Kind::PreviousCountDown)
      Refuse(kRulesFile, place, "a first step by StoreLevel or UnlockConfig");
    for (const auto& step : steps) {
      allNamed(place, step.shopItemIds, true);
      // Only the settings that the step's type selects are checked. A store number left in the
      // other block is ignored.
      if (step.type == Kind::StoreLevel) store(place, step.storeLevelConfig.store);
      if (step.type == Kind::UnlockConfig) store(place, step.unlockConfig.store);
    }
    for (const auto& loop : config->defaultPackRandomLoopConfig) allNamed(place, loop.shopItemIds, true);
    for (const auto& full : config->DefaultPackIfHasNoDiscountConfig) {
      named(place, full.shopItemId);
      allNamed(place, full.shopItemIds, false);
    }
    allNamed(place, config->useSpecialEventTimerShopItemIds, false);
  }
  const auto& starter = rules._StarterPackConfig;
  named("_StarterPackConfig", starter.shopItemId);
  for (const auto& festival : starter.FestivalStarterPackConfigs) {
    named("_StarterPackConfig.FestivalStarterPackConfigs", festival.shopItemId);
    store("_StarterPackConfig.FestivalStarterPackConfigs", festival.store);
  }
  // This section is optional and is skipped when absent. When present its three lists run in
  // parallel: four ids need four durations and four ifEnterStoreShow entries.
  if (const auto& areas = rules._UnlockNewAreaPackConfig) {
    if (areas->durationSecs.size() != areas->shopItemIds.size() ||
        areas->ifEnterStoreShow.size() != areas->shopItemIds.size()) {
      Refuse(kRulesFile, "_UnlockNewAreaPackConfig", "three lists of one length");
    }
    allNamed("_UnlockNewAreaPackConfig", areas->shopItemIds, true);
  }
  // Having no chains at all is accepted, but a chain that is listed needs at least one item.
  if (const auto& sequences = rules._SequencePackConfig) {
    for (const auto& chain : sequences->sequencePacks) allNamed("_SequencePackConfig", chain.shopItemIds, true);
  }
}

}  // namespace

void CheckShopContent(const RawShopItemDatabase& items, const IAPConfigDatabase& products,
                      const ShopPanelConfigSO& rules, int storeCount) {
  std::vector<ShopItem> built;
  std::set<std::string> ids;
  for (std::size_t index = 0; index < items.RawShopItemConfigs.size(); ++index) {
    const RawShopItemConfig& row = items.RawShopItemConfigs[index];
    // Gives a build error the file and row it came from. The duplicate check stays outside the try
    // block, so its own message is not wrapped a second time.
    try {
      built.push_back(ShopItemManager::BuildShopItem(row));
    } catch (const std::exception& error) {
      Refuse(kItemsFile, engine::Format("row {0} (\"{1}\")", index + 1, row.id), error.what());
    }
    if (!ids.insert(row.id).second) Refuse(kItemsFile, engine::Format("row {0}", index + 1), "an id of its own");
  }
  CheckItems(built, products, storeCount);
  CheckProducts(products, storeCount);
  CheckRules(rules, ids, storeCount);
}

}  // namespace Tolvane
