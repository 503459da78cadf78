#include "game/shop/ShopItem.h"

#include "engine/core/Fields.h"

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

}  // namespace Tolvane
