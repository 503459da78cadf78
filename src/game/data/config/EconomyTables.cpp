/*
 * Answers price lookups for products and VIP guests and builds up the offline-income upgrades. VIP
 * prices are read from a map that VIPPriceConfigDatabase::Init fills from the rows, so Init must
 * run before GetPriceByID, while the other lookups search the rows themselves.
 */
#include "game/data/config/EconomyTables.h"

#include "engine/core/Fields.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/Debug.h"
#include "game/util/Lookup.h"

namespace Tolvane {
namespace {

// The log text in GetPriceByID spells out the same 10, so the two change together.
constexpr int kDefaultVIPPrice = 10;

}  // namespace

void ProductConfig::Describe(engine::Fields<ProductConfig>& fields) {
  ENGINE_FIELDS(fields, Name, ID, price, GemPrice);
}

void ProductConfigDatabase::Describe(engine::Fields<ProductConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, ProductConfigs);
}

void VIPPriceConfig::Describe(engine::Fields<VIPPriceConfig>& fields) { ENGINE_FIELDS(fields, ID, Price); }

void VIPPriceConfigDatabase::Describe(engine::Fields<VIPPriceConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, VIPPriceConfigConfigs);
}

void OfflineRewardConfig::Describe(engine::Fields<OfflineRewardConfig>& fields) {
  ENGINE_FIELDS(fields, Costs, ExtraRewardSpeed, MaxLevel);
}

void OfflineRewardConfDataBase::Describe(engine::Fields<OfflineRewardConfDataBase>& fields) {
  ENGINE_FIELDS(fields, OfflineRewardConfigs);
}

int ProductConfig::GetPrice(int storeIndex) const {
  return PersistenceData::Instance().GetRebirthMoney(price, storeIndex);
}

const ProductConfig* ProductConfigDatabase::GetProductConfigByID(const std::string& id) const {
  return FindRow(ProductConfigs, &ProductConfig::ID, id);
}

void VIPPriceConfigDatabase::Init() {
  // When an ID stands twice, the later row wins. A row added after Init stays unknown to
  // GetPriceByID until Init runs again.
  for (const VIPPriceConfig& row : VIPPriceConfigConfigs) IDtoPrice[row.ID] = row.Price;
}

int VIPPriceConfigDatabase::GetPriceByID(const std::string& id) const {
  if (const auto price = IDtoPrice.find(id); price != IDtoPrice.end()) return price->second;
  Debug::LogError("没有这个VIP的价格，使用默认值 10 ， 该vip是：" + id);
  return kDefaultVIPPrice;
}

const VIPPriceConfig* VIPPriceConfigDatabase::GetVIPPriceConfigByName(const std::string& name) const {
  // The name is compared with the ID column, which holds the name of the guest's template.
  return FindRow(VIPPriceConfigConfigs, &VIPPriceConfig::ID, name);
}

void OfflineRewardConfig::Add(int cost, int extraSpeed) {
  // Both lists and MaxLevel grow together: two calls on an empty config give two entries in each
  // list and a MaxLevel of 2.
  Costs.push_back(cost);
  ExtraRewardSpeed.push_back(extraSpeed);
  ++MaxLevel;
}

}  // namespace Tolvane
