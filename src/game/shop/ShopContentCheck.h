#pragma once

namespace Tolvane {

class IAPConfigDatabase;
class RawShopItemDatabase;
class ShopPanelConfigSO;

// Refuses a shop that cannot be sold from: throws engine::FormatError naming the file, the row and what was expected.
// `storeCount` is the number of stores that rows may name, from 1.
void CheckShopContent(const RawShopItemDatabase& items, const IAPConfigDatabase& products,
                      const ShopPanelConfigSO& rules, int storeCount);

}  // namespace Tolvane
