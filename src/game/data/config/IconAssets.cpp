/*
 * Finds sprites for store currencies, for ids and for shelf upgrades, and falls back to a default
 * or an empty sprite when the table has none. Gaps in the currency lists are logged, while the
 * other two lookups fall back silently.
 */
#include "game/data/config/IconAssets.h"

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/util/Debug.h"
#include "game/util/Lookup.h"

namespace Tolvane {
namespace {

void LogMissingCurrencyIcon(int storeIdx) { Debug::LogErrorFormat("商店id为{0}未配置货币图标!", storeIdx); }

}  // namespace

void CurrencyIcons::Describe(engine::Fields<CurrencyIcons>& fields) {
  ENGINE_FIELDS(fields, SmallIcon, BigIcon, AdIcon);
}

void CurrencyIconScriptObject::Describe(engine::Fields<CurrencyIconScriptObject>& fields) {
  ENGINE_FIELDS(fields, DefaultCurrencyIcons, currencyIcons, shopCurrencyIconList1, shopCurrencyIconList2,
                shopCurrencyIconList3);
}

void IDtoSpriteScriptObject::Describe(engine::Fields<IDtoSpriteScriptObject>& fields) {
  ENGINE_FIELDS(fields, Info, DefaultIcon, idToIconDictionary);
}

void UpgradeIconAsset::UpgradeIcon::Describe(engine::Fields<UpgradeIcon>& fields) {
  ENGINE_FIELDS(fields, ID, NormalUpgradeOneIcons, NormalUpgradeTwoIcons, AdvanceUpgradeIcons);
}

void UpgradeIconAsset::Describe(engine::Fields<UpgradeIconAsset>& fields) {
  ENGINE_FIELDS(fields, DefaultUpgradeIcon, UpgradeIcons);
}

const CurrencyIcons& CurrencyIconScriptObject::GetCurrencyIcon(int storeIdx) const {
  // ssize is signed, so a negative index passes this test and at() throws; only an index past the
  // end gets the default icons.
  if (storeIdx < std::ssize(currencyIcons)) return currencyIcons.at(storeIdx);
  LogMissingCurrencyIcon(storeIdx);
  return DefaultCurrencyIcons;
}

ui::Sprite CurrencyIconScriptObject::GetShopCurrencyIcon(int list, int storeIdx) const {
  const std::vector<ui::Sprite>* lists[] = {&shopCurrencyIconList1, &shopCurrencyIconList2, &shopCurrencyIconList3};
  // Lists are numbered from 1, so list 2 reads lists[1]. This test must come before the array
  // access below, and an unknown list number ends in the same log line as a missing store.
  const bool isList = list >= 1 && list <= std::ssize(lists);
  if (isList && storeIdx < std::ssize(*lists[list - 1])) return lists[list - 1]->at(storeIdx);
  LogMissingCurrencyIcon(storeIdx);
  return {};
}

ui::Sprite IDtoSpriteScriptObject::GetIconById(const std::string& id) const {
  // An id that is listed with an empty sprite gets the default too, just like an id that is not
  // listed.
  const ui::Sprite icon = ValueOr(idToIconDictionary, id);
  return icon ? icon : DefaultIcon;
}

UpgradeIconAsset::Choice UpgradeIconAsset::GetUpgradeIcons(const std::string& id, int level) const {
  const UpgradeIcon* shelf = FindRow(UpgradeIcons, &UpgradeIcon::ID, id);
  if (!shelf) return {DefaultUpgradeIcon, DefaultUpgradeIcon, DefaultUpgradeIcon};
  const auto pick = [&](const std::vector<ui::Sprite>& icons) {
    // Each look falls back on its own: at index 3, a list of three icons gives the default while a
    // longer list beside it still gives its own picture.
    return level < std::ssize(icons) ? icons.at(level) : DefaultUpgradeIcon;
  };
  return {pick(shelf->NormalUpgradeOneIcons), pick(shelf->NormalUpgradeTwoIcons), pick(shelf->AdvanceUpgradeIcons)};
}

}  // namespace Tolvane
