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
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<ShopItemContentType>>([&](auto kind) {
    item.HasContentType(kind.value);
    item.GetContentValue(kind.value);
  });
  for (int store = 0; store < stores; ++store) item.CanDisplayInStore(store);
}

}  // namespace

// The three tables the game checks at start, as members of one object: "items", "products" and "rules".
void Try(const std::string& input) {
  engine::Json tables;
  RawShopItemDatabase items;
  IAPConfigDatabase products;
  ShopPanelConfigSO rules;
  if (!Accepts([&] {
        tables = AuthoredJson(engine::Json::Parse(input));
        ReadAuthored(tables.At("items"), items);
        ReadAuthored(tables.At("products"), products);
        ReadAuthored(tables.At("rules"), rules);
      })) {
    return;
  }
  const int stores = static_cast<int>(ConfigManager::LevelMapperConfigDatabase().configs.size());
  if (!Accepts([&] { CheckShopContent(items, products, rules, stores); })) return;
  for (const RawShopItemConfig& row : items.RawShopItemConfigs) LookAt(ShopItemManager::BuildShopItem(row), stores);
}
