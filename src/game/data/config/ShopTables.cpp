/*
 * Answers lookups on the table of real-money products and names the fields of both shop tables for
 * the engine. The two id lookups go through FindRow on IAPConfigs, one by ID and one by StoreID,
 * and the two ad checks build on them. StoreIDsOf is the filter behind the per-type lists in the
 * header. Nothing is cached, so a change to IAPConfigs shows in the next call.
 */
#include "game/data/config/ShopTables.h"

#include "engine/core/Fields.h"
#include "game/util/Lookup.h"

namespace Tolvane {

void IAPConfig::Describe(engine::Fields<IAPConfig>& fields) {
  ENGINE_FIELDS(fields, ID, StoreID, OtherStoreID, Price, ProductType, IsContainAD, IsExpertHotelPass, IsEliteHotelPass,
                IsContainPermanentParticle, IsActivity, IsContainPermanentIncreaseCapacity,
                IsContainPermanentIncreaseSpeed, IsContainManager, ManagerIDs, IsContainPatrol, IsContainCleanBot,
                CleanBotIDs, BelongStore);
}

void IAPConfigDatabase::Describe(engine::Fields<IAPConfigDatabase>& fields) { ENGINE_FIELDS(fields, IAPConfigs); }

void RawShopItemConfig::Describe(engine::Fields<RawShopItemConfig>& fields) {
  ENGINE_FIELDS(fields, id, name_key, description_key, icon_name, iapID, shopItemPurchaseLimitType,
                writeShopItemPurchaseLimitValue, readShopItemPurchaseLimitValue, price_type, price_value,
                price_display_discount, originalPriceShopItemId, openPurchaseClaimPanel, closeShopPanel, effectAmount,
                cashCalculateType, displayStore, content_type, content_value);
}

void RawShopItemDatabase::Describe(engine::Fields<RawShopItemDatabase>& fields) {
  ENGINE_FIELDS(fields, RawShopItemConfigs);
}

const IAPConfig* IAPConfigDatabase::GetIAPConfigByID(const std::string& id) const {
  return FindRow(IAPConfigs, &IAPConfig::ID, id);
}

const IAPConfig* IAPConfigDatabase::GetIAPConfigByStoreID(const std::string& storeId) const {
  return FindRow(IAPConfigs, &IAPConfig::StoreID, storeId);
}

// An id that matches no row gives false, the same answer as a product without the flag, so false
// does not prove that the product exists.
bool IAPConfigDatabase::IsIDContainRemoveAD(const std::string& id) const {
  const IAPConfig* product = GetIAPConfigByID(id);
  return product && product->IsContainAD;
}

bool IAPConfigDatabase::IsStoreIDContainRemoveAD(const std::string& storeID) const {
  const IAPConfig* product = GetIAPConfigByStoreID(storeID);
  return product && product->IsContainAD;
}

// Keeps table order and repeated ids, and gives an empty list when no row has the type. The ids
// are copies, so the result stays valid when the table changes.
std::vector<std::string> IAPConfigDatabase::StoreIDsOf(ProductType type) const {
  std::vector<std::string> ids;
  for (const IAPConfig& product : IAPConfigs) {
    if (product.ProductType == type) ids.push_back(product.StoreID);
  }
  return ids;
}

}  // namespace Tolvane
