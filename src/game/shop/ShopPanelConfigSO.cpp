/*
 * Passes the shop panel's settings to the engine field by field and answers lookups on them: an
 * entry's icon, a daily entry's free flag and the next set of cash offers. The Describe functions
 * mirror the nesting of the records, each naming just its own members. The cash draw is the one
 * method that reaches outside the asset: it picks ids with ShopRules::PickByPossibility and a
 * random number, then resolves them through ShopItemManager, which therefore has to exist first.
 * None of the lookups changes the asset.
 */
#include "game/shop/ShopPanelConfigSO.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopRules.h"

namespace Tolvane {

// A member reaches engine::Fields only when it is named here, so a field added to a record has to
// be added to its Describe as well.
void ShopPanelConfigSO::IdToIcon::Describe(engine::Fields<IdToIcon>& fields) { ENGINE_FIELDS(fields, ids, icon); }

void ShopPanelConfigSO::ShowShowButtonOnUnlockerConfig::Describe(
    engine::Fields<ShowShowButtonOnUnlockerConfig>& fields) {
  ENGINE_FIELDS(fields, branch, order, id);
}

void ShopPanelConfigSO::CashAreaItem::Describe(engine::Fields<CashAreaItem>& fields) {
  ENGINE_FIELDS(fields, id, possibility);
}

void ShopPanelConfigSO::CashAreaConfig::Describe(engine::Fields<CashAreaConfig>& fields) {
  ENGINE_FIELDS(fields, cashOfferDurationSec, CashSmallItems, CashMidItems, CashLargeItems);
}

void ShopPanelConfigSO::GemAreaConfig::Describe(engine::Fields<GemAreaConfig>& fields) {
  ENGINE_FIELDS(fields, gemShopItemIds, bestOfferDisplayIndex, popularDisplayIndex);
}

void ShopPanelConfigSO::DailyAreaItemConfig::Describe(engine::Fields<DailyAreaItemConfig>& fields) {
  ENGINE_FIELDS(fields, dailyFreeShopItemid, hasFreeAD);
}

void ShopPanelConfigSO::DailyAreaConfig::Describe(engine::Fields<DailyAreaConfig>& fields) {
  ENGINE_FIELDS(fields, dailyAreaItemConfigs);
}

void ShopPanelConfigSO::DefaultPackSequenceConfig::LevelCondition::Describe(engine::Fields<LevelCondition>& fields) {
  ENGINE_FIELDS(fields, store, storeLevel);
}

void ShopPanelConfigSO::DefaultPackSequenceConfig::RowCondition::Describe(engine::Fields<RowCondition>& fields) {
  ENGINE_FIELDS(fields, store, branch, order, id);
}

void ShopPanelConfigSO::DefaultPackSequenceConfig::Describe(engine::Fields<DefaultPackSequenceConfig>& fields) {
  ENGINE_FIELDS(fields, shopItemIds, type, storeLevelConfig, unlockConfig, waitForPreviousSec);
}

void ShopPanelConfigSO::DefaultPackRandomLoopConfig::Describe(engine::Fields<DefaultPackRandomLoopConfig>& fields) {
  ENGINE_FIELDS(fields, shopItemIds, weight, durationSec);
}

void ShopPanelConfigSO::FullPricePack::Describe(engine::Fields<FullPricePack>& fields) {
  ENGINE_FIELDS(fields, shopItemId, shopItemIds);
}

void ShopPanelConfigSO::DefaultPackConfig::Describe(engine::Fields<DefaultPackConfig>& fields) {
  ENGINE_FIELDS(fields, defaultPackSequenceConfig, lastSequenceConfigDurationSec, defaultPackRandomLoopConfig,
                DefaultPackIfHasNoDiscountConfig, useSpecialEventTimerShopItemIds);
}

void ShopPanelConfigSO::FestivalStarterPackConfig::Describe(engine::Fields<FestivalStarterPackConfig>& fields) {
  ENGINE_FIELDS(fields, store, unlock_branch, unlock_order, unlock_id, shopItemId);
}

void ShopPanelConfigSO::StarterPackConfig::Describe(engine::Fields<StarterPackConfig>& fields) {
  ENGINE_FIELDS(fields, store, unlock_branch, unlock_order, unlock_id, shopItemId, FestivalStarterPackConfigs);
}

void ShopPanelConfigSO::UnlockNewAreaPackConfig::Describe(engine::Fields<UnlockNewAreaPackConfig>& fields) {
  ENGINE_FIELDS(fields, shopItemIds, durationSecs, ifEnterStoreShow);
}

void ShopPanelConfigSO::SequencePackUnlockConfig::Describe(engine::Fields<SequencePackUnlockConfig>& fields) {
  ENGINE_FIELDS(fields, store, unlock_branch, unlock_order, unlock_id);
}

void ShopPanelConfigSO::SequencePack::Describe(engine::Fields<SequencePack>& fields) {
  ENGINE_FIELDS(fields, shopItemIds, sequencePackUnlockConfigs, purchaseWaitSec);
}

void ShopPanelConfigSO::SequencePackConfig::Describe(engine::Fields<SequencePackConfig>& fields) {
  ENGINE_FIELDS(fields, sequencePacks);
}

void ShopPanelConfigSO::Describe(engine::Fields<ShopPanelConfigSO>& fields) {
  ENGINE_FIELDS(fields, ShopItemIdToIcons, _ShowShowButtonOnUnlockerConfig, _CashAreaConfig, _GemAreaConfig,
                _DailyAreaConfig, _DefaultPackConfig, _HalloweenDefaultPackConfig, _ChristmasDefaultPackConfig,
                _StarterPackConfig, _UnlockNewAreaPackConfig, _SequencePackConfig, AllPatrolShopItemIds,
                AllManagerShopItemIds);
}

// Searches the lists in order, so an id that stands in two of them gets the icon of the first.
std::optional<ui::Sprite> ShopPanelConfigSO::GetIconByShopItemId(const std::string& shopItemId) const {
  for (const IdToIcon& pair : ShopItemIdToIcons) {
    if (std::ranges::find(pair.ids, shopItemId) != pair.ids.end()) return pair.icon;
  }
  return std::nullopt;
}

// The first entry with this id decides. False means either an entry without the flag or an id that
// the daily area does not list.
bool ShopPanelConfigSO::IsShopItemHasFreeAD(const std::string& shopItemId) const {
  for (const DailyAreaItemConfig& entry : _DailyAreaConfig.dailyAreaItemConfigs) {
    if (entry.dailyFreeShopItemid == shopItemId) return entry.hasFreeAD;
  }
  return false;
}

// Appends to both lists in step and clears neither, so a caller that wants to replace an old offer
// empties them first.
void ShopPanelConfigSO::GenerateNewCashShopItems(std::vector<ShopItem*>& shopItems, Ids& shopItemIds) const {
  Ids drawn;
  for (const auto* pool :
       {&_CashAreaConfig.CashSmallItems, &_CashAreaConfig.CashMidItems, &_CashAreaConfig.CashLargeItems}) {
    std::vector<float> possibilities;
    // Summed in the same order as PickByPossibility adds, so the running sum there ends on this
    // same value.
    float total = 0;
    for (const CashAreaItem& item : *pool) {
      possibilities.push_back(item.possibility);
      total += item.possibility;
    }
    // Chances of 1, 3 and 4 total 8; a draw of 3.5 passes the first sum, 1, and stops at the
    // second, 4, so index 1 is picked.
    const int picked = ShopRules::PickByPossibility(possibilities, engine::Random::Instance().Range(0.0f, total));
    // An empty pool yields -1 and adds nothing, while the other pools still draw.
    if (picked >= 0) drawn.push_back((*pool)[picked].id);
  }
  std::vector<ShopItem*> offered;
  for (const std::string& id : drawn) {
    // An id that ShopItemManager does not find is dropped, so fewer than three offers can come out
    // of three filled pools.
    if (ShopItem* item = ShopItemManager::Instance()->GetShopItemByID(id)) offered.push_back(item);
  }
  // Stable, so entries of equal price keep the order of their pools: small, mid, large.
  std::ranges::stable_sort(offered, {}, &ShopItem::price_value);
  for (ShopItem* item : offered) {
    shopItems.push_back(item);
    shopItemIds.push_back(item->id);
  }
}

}  // namespace Tolvane
