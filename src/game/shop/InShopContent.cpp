/*
 * Puts shop entries onto the cells of the shop window and lists the fields of each cell type for
 * the engine. Priced cells and bundle cells fill themselves through Refresh, which may run again
 * on the same cell, for instance once the store's prices have loaded, so the branches set
 * visibility both ways. The helpers at the top skip elements that a cell was built without, and
 * the Refresh methods lean on them or make the same check. The pack, money, gem, daily and area
 * types have a field list here but no Refresh; of these only the character area adds behaviour,
 * working out its own height from its visible cells.
 */
#include "game/shop/InShopContent.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/IconAssets.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanelConfigSO.h"
#include "game/shop/ShopTexts.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {

void ShowShopItemPicture(const engine::Ref<ui::Image>& picture, const std::string& shopItemId) {
  if (!picture) return;
  if (const auto icon = ShopItemManager::shopPanelConfigSO().GetIconByShopItemId(shopItemId)) picture->SetSprite(*icon);
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

// Also switches the element on, because HideText may have switched it off in an earlier refresh
// and SetText alone would leave it hidden.
void ShowText(const engine::Ref<ui::Text>& text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  text->GetObject().SetActive(true);
}

void HideText(const engine::Ref<ui::Text>& text) {
  if (text) text->GetObject().SetActive(false);
}

void InShopContentPricedItem::Describe(engine::Fields<InShopContentPricedItem>& fields) {
  // The macro takes the member identifiers themselves, so a renamed member has to be renamed here
  // too, odd spellings included.
  ENGINE_FIELDS(fields, nameText, mainIcon, DiscountIcon, discountText, buyButton, costText, originalCostText,
                priceLoadingIcon);
}
// These two classes declare no Describe of their own, so the name resolves to the one inherited
// from InShopContentPricedItem. The shared base is not registered itself.
ENGINE_REGISTER(InShopContentCharacterAreaItem);
ENGINE_REGISTER(InShopContentSpecialSkillAreaItem);

// Two states: until the store's price for iapID has loaded, the loading icon stands in for the
// cost and no discount is shown; afterwards the cost appears, with the discount parts only if the
// entry has one. mainIcon and buyButton are left untouched.
void InShopContentPricedItem::Refresh(const ShopItem& shopItem) {
  if (nameText) nameText->SetText(shopItem.GetName());
  if (!ShopItemManager::Instance()->HasLoadIAPPrice(shopItem.iapID)) {
    HideText(costText);
    SetActive(priceLoadingIcon, true);
    return HidePriceExtras();
  }
  ShowText(costText, shopItem.GetPriceString());
  SetActive(priceLoadingIcon, false);
  if (!HasDiscount(shopItem)) return HidePriceExtras();
  ShowText(originalCostText, shopItem.GetOriginalPriceString());
  // Plain SetText is enough here, since HidePriceExtras blanks this text but never deactivates it.
  // originalCostText is deactivated there, hence ShowText above.
  if (discountText) discountText->SetText(DiscountText(shopItem.price_display_discount));
  SetActive(DiscountIcon, true);
}

void InShopContentPricedItem::HidePriceExtras() const {
  HideText(originalCostText);
  if (discountText) discountText->SetText("");
  SetActive(DiscountIcon, false);
}

void InShopContentAreaManagerItem::Describe(engine::Fields<InShopContentAreaManagerItem>& fields) {
  fields.Inherit<InShopContentPricedItem>();
  ENGINE_FIELDS(fields, content_wakeup, content_addIncome, content_addCustomer, text_wakeup, text_addIncome,
                text_addCustomer);
}
ENGINE_REGISTER(InShopContentAreaManagerItem);

// Hides the base Refresh rather than overriding it, as neither is virtual: a call through an
// InShopContentPricedItem reference would run the base version and show a price. The content_ and
// text_ members are not filled here.
void InShopContentAreaManagerItem::Refresh(const ShopItem& shopItem) {
  if (nameText) nameText->SetText(shopItem.GetName());
  ShowText(costText, TranslateUtil::GetTranslationByKey("Get"));
  HidePriceExtras();
  SetActive(priceLoadingIcon, false);
}

void InShopContentCleanBotItem::Describe(engine::Fields<InShopContentCleanBotItem>& fields) {
  fields.Inherit<InShopContentPricedItem>();
  ENGINE_FIELDS(fields, cleanBotIcon, CleanBotStationIconSO);
}
ENGINE_REGISTER(InShopContentCleanBotItem);

// Like the manager's, this is chosen by the static type of the cell. It never asks whether a store
// price has loaded, so the loading icon is always turned off.
void InShopContentCleanBotItem::Refresh(const ShopItem& shopItem) {
  if (nameText) nameText->SetText(shopItem.GetName());
  ShowText(costText, shopItem.GetPriceString());
  HidePriceExtras();
  SetActive(priceLoadingIcon, false);
  // The robot as its own station pictures it, in the store that it is sold for.
  if (cleanBotIcon && CleanBotStationIconSO && !shopItem.displayStore.empty() && !shopItem.originalContents.empty()) {
    // displayStore counts stores from 1 and the sprite lookup takes an index from 0, so store 1
    // asks for index 0. Both lists must be non-empty before front() is called, which the condition
    // above ensures.
    cleanBotIcon->SetSprite(CleanBotStationIconSO->GetSpriteByStoreIndexAndID(shopItem.displayStore.front() - 1,
                                                                              shopItem.originalContents.front().id));
  }
}

void InShopContentBundlePack::Describe(engine::Fields<InShopContentBundlePack>& fields) {
  ENGINE_FIELDS(fields, mainIcon, title, buyButton, buyButtonText, PriceLoadingIcon, Discount, OriginalPrice,
                DiscountText, OriginalPriceText, contents, contentIcons, contentTexts);
}
ENGINE_REGISTER(InShopContentCleanBotBundlePack);

void InShopContentBundlePack::Refresh(const ShopItem& shopItem) {
  ShopItemManager& shop = *ShopItemManager::Instance();
  const ShopPanelConfigSO& rules = ShopItemManager::shopPanelConfigSO();
  if (title) title->SetText(shopItem.GetName());
  // Walks the slots, not the entry's contents: with four slots and two contents, slots 0 and 1 are
  // shown and 2 and 3 are hidden. Contents beyond the last slot are not drawn.
  for (size_t i = 0; i < contents.size(); ++i) {
    const bool isLeft = i < shopItem.contents.size();
    SetActive(contents[i], isLeft);
    if (!isLeft) continue;
    const std::string& id = shopItem.contents[i].id;
    // contentIcons and contentTexts run parallel to contents by index but may be shorter, so each
    // is bounds-checked. A missing icon sets an empty sprite, so a slot does not keep the picture
    // of the item it showed before.
    if (i < contentIcons.size() && contentIcons[i])
      contentIcons[i]->SetSprite(rules.GetIconByShopItemId(id).value_or(ui::Sprite()));
    if (i < contentTexts.size() && contentTexts[i]) {
      const ShopItem* single = shop.GetShopItemByID(id);
      contentTexts[i]->SetText(single ? single->GetName() : std::string());
    }
  }

  // The slots above are filled whether or not the price has loaded; only the price parts wait for
  // it.
  if (!shop.HasLoadIAPPrice(shopItem.iapID)) {
    SetActive(PriceLoadingIcon, true);
    HideText(buyButtonText);
    SetActive(OriginalPrice, false);
    return SetActive(Discount, false);
  }
  SetActive(PriceLoadingIcon, false);
  ShowText(buyButtonText, shopItem.GetPriceString());
  const bool isDiscounted = HasDiscount(shopItem);
  SetActive(OriginalPrice, isDiscounted);
  SetActive(Discount, isDiscounted);
  if (!isDiscounted) return;
  if (OriginalPriceText) OriginalPriceText->SetText(shopItem.GetOriginalPriceString());
  // Qualified because the member DiscountText hides the function of the same name inside this
  // class.
  if (DiscountText) DiscountText->SetText(Tolvane::DiscountText(shopItem.price_display_discount));
}

void InShopContentVIpManagerBundlePack::Describe(engine::Fields<InShopContentVIpManagerBundlePack>& fields) {
  // Inherit brings in the bundle's fields, as the list below names only the one added here.
  fields.Inherit<InShopContentBundlePack>();
  ENGINE_FIELDS(fields, autoWakeUpObj);
}
ENGINE_REGISTER(InShopContentVIpManagerBundlePack);

void InShopContentCharacterArea::Describe(engine::Fields<InShopContentCharacterArea>& fields) {
  ENGINE_FIELDS(fields, title, patrolItem, managerItems, cleanBotItems, eachRowNum, baseHeight, eachRowHeight);
}
ENGINE_REGISTER(InShopContentCharacterArea);

void InShopContentCharacterArea::UpdateHeight() {
  int count = patrolItem && patrolItem->GetObject().ActiveSelf() ? 1 : 0;
  for (const auto& item : managerItems) count += item && item->GetObject().ActiveSelf() ? 1 : 0;
  for (const auto& item : cleanBotItems) count += item && item->GetObject().ActiveSelf() ? 1 : 0;
  // At least one per row, so that an eachRowNum of 0 cannot divide by zero.
  const int perRow = std::max(eachRowNum, 1);
  // Rounds up: five visible cells at three per row give (5 + 2) / 3 = 2 rows. With none visible
  // the result is 0 and the area shrinks to baseHeight. Visibility must therefore be settled
  // before this is called.
  const int rows = (count + perRow - 1) / perRow;
  ui::Rect::Of(GetObject()).size.y = static_cast<float>(baseHeight + eachRowHeight * rows);
}

void InShopContentPack::Describe(engine::Fields<InShopContentPack>& fields) {
  // Each reward object has a text named after it, so a new kind of reward needs both members
  // listed.
  ENGINE_FIELDS(fields, title, picture, buyButton, buyButtonText, removeAdReward, gemReward, tokenReward,
                addCapacityReward, addSpeedReward, cashReward, starReward, removeAdRewardText, gemRewardText,
                tokenRewardText, addCapacityRewardText, addSpeedRewardText, cashRewardText, starRewardText, trailReward,
                trailRewardText, Discount, LeftTime, OriginalPrice, PriceLoadingIcon, DiscountText, LeftTimeText,
                OriginalPriceText);
}
ENGINE_REGISTER(InShopContentPack);

void InShopContentPackDefaultPack::Describe(engine::Fields<InShopContentPackDefaultPack>& fields) {
  // The pack cell is held by reference, not inherited, so its own fields stay in its own list.
  ENGINE_FIELDS(fields, inShopContentPack, shopItemIds, shouldHideIfNotAvailableOnTopUI);
}
ENGINE_REGISTER(InShopContentPackDefaultPack);

void InShopContentSpecialSkillArea::Describe(engine::Fields<InShopContentSpecialSkillArea>& fields) {
  // The three ids pair with the three items: noads, speed and capacity.
  ENGINE_FIELDS(fields, title, noadsShopItemID, speedShopItemID, capacityShopItemID, noadsItem, speedItem,
                capacityItem);
}
ENGINE_REGISTER(InShopContentSpecialSkillArea);

void InShopContentMoneyAreaItem::Describe(engine::Fields<InShopContentMoneyAreaItem>& fields) {
  ENGINE_FIELDS(fields, amountText, DiccountIcon, discountText, moneyIcon, buyButton, costText, originalCostText,
                GemEnoughColor, GemNotEnoughColor);
}
ENGINE_REGISTER(InShopContentMoneyAreaItem);

void InShopContentMoneyArea::Describe(engine::Fields<InShopContentMoneyArea>& fields) {
  ENGINE_FIELDS(fields, title, newOffersText, newOffersTimeText, inShopContentMoneyAreaItems);
}
ENGINE_REGISTER(InShopContentMoneyArea);

void InShopContentGemAreaItem::Describe(engine::Fields<InShopContentGemAreaItem>& fields) {
  ENGINE_FIELDS(fields, amountText, popularImage, popularText, bestOfferImage, bestOfferText, costText,
                priceLoadingIcon, gemIcon, buyButton);
}
ENGINE_REGISTER(InShopContentGemAreaItem);

void InShopContentGemArea::Describe(engine::Fields<InShopContentGemArea>& fields) {
  ENGINE_FIELDS(fields, title, inShopContentGemAreaItems);
}
ENGINE_REGISTER(InShopContentGemArea);

void InShopContentDailyAreaItem::Describe(engine::Fields<InShopContentDailyAreaItem>& fields) {
  ENGINE_FIELDS(fields, normalObject, waitingObject, amountText, LeftText, freeText, tokenIcon, gemIcon, moneyIcon,
                buyButton, playAD, waitingText, countdownText);
}
ENGINE_REGISTER(InShopContentDailyAreaItem);

void InShopContentDailyArea::Describe(engine::Fields<InShopContentDailyArea>& fields) {
  ENGINE_FIELDS(fields, title, alert, inShopContentDailyAreaItems);
}
ENGINE_REGISTER(InShopContentDailyArea);

}  // namespace Tolvane
