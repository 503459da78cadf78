#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/TypeInfo.h"

namespace Tolvane {

enum class ShopItemContentType {
  cash = 0,
  gem = 1,
  star = 2,
  token = 3,
  special = 4,  // permanent speed and capacity together
  noads = 5,
  areaManager = 6,
  patrol = 7,
  permanent_increase_speed = 8,
  permanent_increase_capacity = 9,
  permanent_particle = 10,
  cleanBot = 11,
};
BOOST_DESCRIBE_ENUM(ShopItemContentType, cash, gem, star, token, special, noads, areaManager, patrol,
                    permanent_increase_speed, permanent_increase_capacity, permanent_particle, cleanBot)

enum class ShopItemPriceType { real_money = 0, gem = 1, cash = 2, ad = 3, always_free = 4 };
BOOST_DESCRIBE_ENUM(ShopItemPriceType, real_money, gem, cash, ad, always_free)

enum class ShopItemPurchaseLimitType {
  no = 0,
  group = 1,
  daily = 2,
  oncePerStore = 3,
  oncePerAccount = 4,
  onceInFestival = 5,
  limitPerDuration = 6,
  singleFestivalVIPManager = 7,
};
BOOST_DESCRIBE_ENUM(ShopItemPurchaseLimitType, no, group, daily, oncePerStore, oncePerAccount, onceInFestival,
                    limitPerDuration, singleFestivalVIPManager)

enum class CashCalculateType { multiply_dynamic = 0, multiply_static = 1, fixed_value = 2 };
BOOST_DESCRIBE_ENUM(CashCalculateType, multiply_dynamic, multiply_static, fixed_value)

struct ShopItemContent {
  static void Describe(engine::Fields<ShopItemContent>& fields);

  ShopItemContentType type = ShopItemContentType::cash;
  float value = 0;  // of cash, gems, stars or tokens
  std::string id;   // a manager's area, a guard's store number or a robot's id
};

// One entry of the shop's catalogue.
struct ShopItem {
  static void Describe(engine::Fields<ShopItem>& fields);

  // Empty when it has no name.
  std::string GetName() const;
  // Of the first current content of the kind, 0 without one. Cash follows the entry's way of counting it.
  float GetContentValue(ShopItemContentType type) const;
  bool HasContentType(ShopItemContentType type) const;
  bool HasOriginalContentType(ShopItemContentType type) const;
  // Of an entry that has a current content.
  ShopItemContentType GetFirstContentType() const { return contents.at(0).type; }
  // By 0-based store index.
  bool CanDisplayInStore(int storeIndex) const;
  std::string GetPriceString() const;
  // Empty while a store price is not known.
  std::string GetOriginalPriceString() const;

  std::string id;
  std::string name_key;
  std::string description_key;
  std::string icon_name;
  std::string iapID;
  ShopItemPurchaseLimitType shopItemPurchaseLimitType = ShopItemPurchaseLimitType::no;
  int writeShopItemPurchaseLimitIntValue = 0;
  int readShopItemPurchaseLimitIntValue = 0;          // purchases a day, or seconds between two
  std::string writeShopItemPurchaseLimitStringValue;  // the group that buying it records
  std::string readShopItemPurchaseLimitStringValue;   // the group whose purchase blocks it
  ShopItemPriceType price_type = ShopItemPriceType::real_money;
  int price_value = 0;
  float price_display_discount = 0;
  std::string originalPriceShopItemId;
  bool openPurchaseClaimPanel = false;
  bool closeShopPanel = false;
  int effectAmount = 0;
  CashCalculateType cashCalculateType = CashCalculateType::multiply_dynamic;
  std::vector<int> displayStore;          // store numbers from 1; empty for every store
  std::vector<ShopItemContent> contents;  // without what the player already owns
  std::vector<ShopItemContent> originalContents;
};

// An entry as it was when bought, with the store it was bought for.
struct ShopItemListItem {
  static void Describe(engine::Fields<ShopItemListItem>& fields);

  ShopItem shopItem;
  int storeIdx = 0;
};

}  // namespace Tolvane
