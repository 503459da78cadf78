/*
 * Loads three shop tables from one input, runs the game's own content check over them, and then
 * builds and queries each shop entry. A table that cannot be read or a failed check ends the run
 * quietly. Past the check nothing is caught, so an entry that passes and still throws is a
 * finding.
 */
#include "game/data/config/ShopTables.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "fuzz/Fuzzing.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/LevelMapperConfigDatabase.h"
#include "game/shop/ShopContentCheck.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanelConfigSO.h"

using namespace Tolvane;

namespace {

// What the shop's screens ask of every entry they show.
void LookAt(const ShopItem& item, int stores) {
  item.GetName();
  item.GetPriceString();
  item.GetOriginalPriceString();
  // Visits each described enumerator, so a content type added to the description is tried here
  // without a change. Kinds that the item lacks are asked for too, and must not throw.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<ShopItemContentType>>([&](auto kind) {
    item.HasContentType(kind.value);
    item.GetContentValue(kind.value);
  });
  for (int store = 0; store < stores; ++store) item.CanDisplayInStore(store);
}

}  // namespace

// The three tables that the game checks at start, as it loads them: the entries, the store's products and the rules.
void Try(const std::string& input) {
  const std::vector<std::string_view> files = Files(input, 3);
  std::unique_ptr<RawShopItemDatabase> items;
  std::unique_ptr<IAPConfigDatabase> products;
  std::unique_ptr<ShopPanelConfigSO> rules;
  if (!Accepts([&] {
        items = engine::Content::ReadUnkept<RawShopItemDatabase>("tables/global/shop_items.json", files[0]);
        products = engine::Content::ReadUnkept<IAPConfigDatabase>("tables/global/store_products.json", files[1]);
        rules = engine::Content::ReadUnkept<ShopPanelConfigSO>("tables/global/shop_rules.json", files[2]);
      })) {
    return;
  }
  // The count comes from the loaded game's level table, not from the input, and bounds both the
  // check and the store indices tried.
  const int stores = static_cast<int>(ConfigManager::LevelMapperConfigDatabase().configs.size());
  if (!Accepts([&] { CheckShopContent(*items, *products, *rules, stores); })) return;
  for (const RawShopItemConfig& row : items->RawShopItemConfigs) LookAt(ShopItemManager::BuildShopItem(row), stores);
}
