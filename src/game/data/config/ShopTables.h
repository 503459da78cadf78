/*
 * Holds the shop's two tables as plain rows in public vectors: products sold for real money, and
 * shop items still in their authored text. The product table adds lookups by either id and lists
 * of store ids by type. The item table only stores its rows; no text is checked or converted here,
 * so a reader has to interpret the columns itself.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/Asset.h"

namespace Tolvane {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
// Lists the enumerators for Boost.Describe. One that is added above but not here stays unknown to
// code that reads the enum by reflection.
BOOST_DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

// A product sold for real money, and what owning it grants when purchases are restored.
struct IAPConfig {
  static void Describe(engine::Fields<IAPConfig>& fields);

  std::string ID;
  std::string StoreID;  // its id at the app store
  std::string OtherStoreID;
  // A double cannot hold a price such as 4.99 exactly, so do not compare prices for equality.
  double Price = 0;  // US dollars
  // The field has the same name as its type and hides it inside this struct, which is why the enum
  // is written with its namespace.
  Tolvane::ProductType ProductType = Tolvane::ProductType::Consumable;
  bool IsContainAD = false;
  bool IsExpertHotelPass = false;
  bool IsEliteHotelPass = false;
  bool IsContainPermanentParticle = false;
  bool IsActivity = false;
  bool IsContainPermanentIncreaseCapacity = false;
  bool IsContainPermanentIncreaseSpeed = false;
  bool IsContainManager = false;
  std::vector<std::string> ManagerIDs;
  bool IsContainPatrol = false;
  bool IsContainCleanBot = false;
  std::vector<std::string> CleanBotIDs;
  int BelongStore = 0;  // counted from 1
};

// Published once the products are known.
struct IAPConfigsPayload {
  // One list for each value of ProductType.
  std::vector<std::string> consumableList;
  std::vector<std::string> nonConsumableList;
  std::vector<std::string> subscriptionList;
};

class IAPConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<IAPConfigDatabase>& fields);

  // Adding can make the vector reallocate, so a pointer or reference to a row must not be kept
  // across a call. Repeated ids are not rejected.
  void AddIAPConfig(IAPConfig row) { IAPConfigs.push_back(std::move(row)); }
  const IAPConfig* GetIAPConfigByID(const std::string& id) const;
  const IAPConfig* GetIAPConfigByStoreID(const std::string& storeId) const;
  std::vector<std::string> GetAllConsumableStoreIDs() const { return StoreIDsOf(ProductType::Consumable); }
  std::vector<std::string> GetAllNonConsumableStoreIDs() const { return StoreIDsOf(ProductType::NonConsumable); }
  bool IsIDContainRemoveAD(const std::string& id) const;
  bool IsStoreIDContainRemoveAD(const std::string& storeID) const;

  std::vector<IAPConfig> IAPConfigs;

 private:
  std::vector<std::string> StoreIDsOf(ProductType type) const;
};

// A ShopItem as it is authored: kinds by name, flags as "Y", store numbers with commas between.
struct RawShopItemConfig {
  static void Describe(engine::Fields<RawShopItemConfig>& fields);

  std::string id;
  std::string name_key;
  std::string description_key;
  std::string icon_name;
  std::string iapID;
  // This text, price_type and cashCalculateType start with a preset word, which a row keeps until
  // something assigns another; the other texts start empty.
  std::string shopItemPurchaseLimitType = "no";
  std::string writeShopItemPurchaseLimitValue;
  std::string readShopItemPurchaseLimitValue;
  std::string price_type = "real_money";
  int price_value = 0;
  float price_display_discount = 0;
  std::string originalPriceShopItemId;
  std::string openPurchaseClaimPanel;
  std::string closeShopPanel;
  int effectAmount = 0;
  std::string cashCalculateType = "fixed_value";
  std::string displayStore;
  std::vector<std::string> content_type;
  std::vector<std::string> content_value;
};

class RawShopItemDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<RawShopItemDatabase>& fields);

  void AddRawShopItemConfig(RawShopItemConfig row) { RawShopItemConfigs.push_back(std::move(row)); }

  std::vector<RawShopItemConfig> RawShopItemConfigs;
};

}  // namespace Tolvane
