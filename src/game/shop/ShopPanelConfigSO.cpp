#include "game/shop/ShopPanelConfigSO.h"

#include "engine/core/Fields.h"

namespace Tolvane {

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

}  // namespace Tolvane
