/*
 * Draws the pack panels and keeps them current while they are open. Each panel's Open stores what
 * it should show and calls BeginOpening, which draws once and then refreshes every second. The
 * panel's own Refresh chooses the item and hands it to PackPanelBase::Refresh, which fills the
 * shared widgets and wires the buy button; a false result makes the panel close itself and its
 * popup. The order inside a refresh matters, since the shared part clears the buy button's
 * handlers and the panel must add its own afterwards.
 */
#include "game/shop/PackPanels.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/InShopContent.h"
#include "game/shop/PackLines.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopTexts.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

void ShowLine(const engine::Ref<engine::Object>& line, const engine::Ref<ui::Text>& text, bool show,
              const std::string& value = {}) {
  SetActive(line, show);
  if (show && text) text->SetText(value);
}

// The robots of the open store, sold together: gone once fewer than two are left to buy.
ShopItem* FindCleanBotBundle() {
  // `displayStore` counts stores from one while the index counts from zero, so index 0 looks for a
  // bundle whose first store is 1.
  const int store = ConfigManager::CurrentStoreIndex() + 1;
  for (ShopItem* item : ShopItemManager::Instance()->allCleanBotShopItems) {
    if (item->contents.size() >= 2 && !item->displayStore.empty() && item->displayStore.front() == store) return item;
  }
  return nullptr;
}

}  // namespace

void PackPanelBase::Describe(engine::Fields<PackPanelBase>& fields) {
  ENGINE_FIELDS(fields, title, picture, buyButtonText, closeButton, buyButton, priceLoadingIcon, LeftTime, LeftTimeText,
                removeAdReward, removeAdRewardText, tokenReward, tokenRewardText, gemReward, gemRewardText, cashReward,
                cashRewardText, starReward, starRewardText, addSpeedReward, addSpeedRewardText, addCapacityReward,
                addCapacityRewardText, trailReward, trailRewardText, discount, discountText, originalPrice,
                originalPriceText);
}
ENGINE_REGISTER(PackPanelBase);

// False means that there is nothing to sell, because the item is unknown or its purchase limit is
// reached, and the panel should close. A price that has not loaded still gives true: the panel
// stays up with a loading icon, and a later refresh tries again.
bool PackPanelBase::Refresh(const std::string& shopItemId) {
  ShopItemManager& shop = *ShopItemManager::Instance();
  ShopItem* item = shop.GetShopItemByID(shopItemId);
  // Refreshing repeats every second, so without this the handlers would pile up and one tap would
  // start several purchases. It also leaves the button without a purchase handler while the price
  // is loading.
  buyButton->onClick.Clear();
  if (!item || shop.HasReachPurchaseLimit(*item)) return false;
  title->SetText(item->GetName());
  ShowShopItemPicture(picture, item->id);

  ShowPackLines(*this, *item, "Shop_NoadsDescriptionLong");

  SetActive(discount, HasDiscount(*item));
  if (discountText) discountText->SetText(DiscountText(item->price_display_discount));
  ShowLine(originalPrice, originalPriceText, HasDiscount(*item), item->GetOriginalPriceString());

  const bool isPriced = shop.HasLoadIAPPrice(item->iapID);
  SetActive(priceLoadingIcon, !isPriced);
  buyButtonText->GetObject().SetActive(isPriced);
  if (!isPriced) return true;
  buyButtonText->SetText(item->GetPriceString());
  // Keeps a copy of the id rather than the item's pointer, and looks the item up again when the
  // tap comes.
  buyButton->onClick.Add(*this, [id = item->id] {
    PlayClickFeedback();
    if (ShopItem* bought = ShopItemManager::Instance()->GetShopItemByID(id)) {
      ShopItemManager::Instance()->Purchase(*bought, nullptr, false);
    }
  });
  return true;
}

void PackPanel::Describe(engine::Fields<PackPanel>& fields) { ENGINE_FIELDS(fields, packPanelBase); }

void PackPanel::OnWake() {
  if (packPanelBase && packPanelBase->closeButton) packPanelBase->closeButton->onClick.Add(*this, &PackPanel::Close);
}

// The popup hides panels without calling their Close. A timer left running on a hidden panel could
// fail a refresh and close the popup under another panel.
void PackPanel::OnDisable() { refreshing.Stop(); }

bool PackPanel::IsOpen() const { return GetObject().ActiveSelf(); }

void PackPanel::SetPackPanelCanvas(PackPanelCanvas& host) { packPanelCanvas = host; }

void PackPanel::BeginOpening(const std::string& entrance) {
  GetObject().SetActive(true);
  // Both values are set before the first Refresh, because that may call Close, which reads them.
  isOperated = false;
  openTime = engine::Time::Real();
  refreshing.Stop();
  Refresh();
  // The timer starts only if the panel survived its first drawing.
  if (IsOpen()) refreshing = Every(1, 1, [this] { Refresh(); });
  if (!entrance.empty()) Analytics::SetShopEntrance(entrance);
  Analytics::OpenShop();
}

// Serves the close button and a failed refresh alike. The time open is reported only if no buy
// button was tapped: opened at 100 on the real clock and closed at 104, it reports 4.
void PackPanel::Close() {
  PlayClickFeedback();
  refreshing.Stop();
  GetObject().SetActive(false);
  if (packPanelCanvas) packPanelCanvas->Close();
  if (!isOperated) Analytics::ReportShortCloseShop(engine::Time::Real() - openTime);
}

void PackPanel::SetCountdown(bool show, const std::string& text) const {
  // The clock is optional, so a panel laid out without one skips the countdown.
  if (!packPanelBase->LeftTime) return;
  packPanelBase->LeftTime->SetActive(show);
  if (show && packPanelBase->LeftTimeText) packPanelBase->LeftTimeText->SetText(text);
}

// Has to follow each successful PackPanelBase::Refresh, which has just removed the previous
// handler. It is added even while the price is loading, so a tap then counts as an operation too.
void PackPanel::MarkBuyAsOperated() {
  packPanelBase->buyButton->onClick.Add(*this, [this] { isOperated = true; });
}

void StarterPackPanel::Describe(engine::Fields<StarterPackPanel>& fields) {
  fields.Inherit<PackPanel>();
  ENGINE_FIELDS(fields, storeIndexs);
}
ENGINE_REGISTER(StarterPackPanel);

void StarterPackPanel::Open(const std::string& id) {
  // Stored before BeginOpening, which refreshes at once and reads it.
  shopItemId = id;
  BeginOpening();
}

// Takes the zero-based store index, unlike the one-based `displayStore` of an item.
bool StarterPackPanel::Serves(int storeIndex) const {
  return std::ranges::find(storeIndexs, storeIndex) != storeIndexs.end();
}

void StarterPackPanel::Refresh() {
  if (!packPanelBase->Refresh(shopItemId)) return Close();
  MarkBuyAsOperated();
}

ENGINE_REGISTER(UnlockNewAreaPackPanel);

void UnlockNewAreaPackPanel::Open(const std::string& id) {
  shopItemId = id;
  BeginOpening();
}

void UnlockNewAreaPackPanel::Refresh() {
  if (!packPanelBase->Refresh(shopItemId)) return Close();
  MarkBuyAsOperated();
  // A pack that ran out while the panel stayed open has no time left to show, rather than an empty clock.
  const std::string left = ShopItemManager::Instance()->GetCurrentAvaliableUnlockNewAreaLeftTime();
  SetCountdown(!left.empty(), left);
}

void DefaultPackPanel::Describe(engine::Fields<DefaultPackPanel>& fields) {
  fields.Inherit<PackPanel>();
  ENGINE_FIELDS(fields, shopItemIds);
}
ENGINE_REGISTER(DefaultPackPanel);

void DefaultPackPanel::Open() {
  // The mode outlives this call, since every timed refresh reads it to choose between Refresh and
  // Refresh2.
  isNoAdsMode = false;
  BeginOpening();
}

void DefaultPackPanel::Open2() {
  isNoAdsMode = true;
  BeginOpening();
}

bool DefaultPackPanel::Lists(const std::string& id) const {
  return std::ranges::find(shopItemIds, id) != shopItemIds.end();
}

// Finds a pack that is both on offer now and listed by this panel. The last match wins: with a and
// b listed and b, c, a on offer, the result is a. With no match it is empty.
std::string DefaultPackPanel::PickCurrent() {
  currentShopItemId.clear();
  packShopItems.clear();
  ShopItemManager::Instance()->GetCurrentAvaliableDefaultPackShopItemsOnTopUI(packShopItems);
  for (const ShopItem* item : packShopItems) {
    if (Lists(item->id)) currentShopItemId = item->id;
  }
  return currentShopItemId;
}

void DefaultPackPanel::Refresh() {
  if (isNoAdsMode) return Refresh2();
  // The pick is made afresh each time, so an open panel can move on to another pack and closes
  // once none of its own is on offer.
  if (PickCurrent().empty() || !packPanelBase->Refresh(currentShopItemId)) return Close();
  ShopItemManager& shop = *ShopItemManager::Instance();
  const bool isEndless = shop.IsCurrentDefaultPackHasInfinityTime(currentShopItemId);
  SetCountdown(!isEndless, isEndless ? std::string() : shop.GetCurrentDefaultPackLeftTime(currentShopItemId));
  MarkBuyAsOperated();
}

void DefaultPackPanel::Refresh2() {
  ShopItemManager& shop = *ShopItemManager::Instance();
  bool isFallback = false;
  // With nothing on offer, the panel's first id serves as the key to its configuration row, and
  // that row names the pack to sell instead.
  if (PickCurrent().empty() && !shopItemIds.empty()) {
    for (const auto& row : shop.GetDefaultPackConfig().DefaultPackIfHasNoDiscountConfig) {
      if (std::ranges::find(row.shopItemIds, shopItemIds.front()) == row.shopItemIds.end()) continue;
      currentShopItemId = row.shopItemId;
      isFallback = true;
      break;
    }
  }
  if (!packPanelBase->Refresh(currentShopItemId)) return Close();
  // The fallback pack is shown without a countdown, and the short circuit avoids asking the shop
  // for its time.
  const bool isEndless = isFallback || shop.IsCurrentDefaultPackHasInfinityTime(currentShopItemId);
  SetCountdown(!isEndless, isEndless ? std::string() : shop.GetCurrentDefaultPackLeftTime(currentShopItemId));
  MarkBuyAsOperated();
}

void SequencePackPanel::Describe(engine::Fields<SequencePackPanel>& fields) {
  fields.Inherit<PackPanel>();
  ENGINE_FIELDS(fields, shopItemId);
}
ENGINE_REGISTER(SequencePackPanel);

void SequencePackPanel::Open() { BeginOpening(); }

void SequencePackPanel::Refresh() {
  if (!packPanelBase->Refresh(shopItemId)) return Close();
  MarkBuyAsOperated();
  SetCountdown(false);
}

void PatrolPackPanel::Describe(engine::Fields<PatrolPackPanel>& fields) {
  fields.Inherit<PackPanel>();
  ENGINE_FIELDS(fields, shopItemIds);
}
ENGINE_REGISTER(PatrolPackPanel);

void PatrolPackPanel::Open() { BeginOpening("PlayerWalkToSecurity"); }

// The list holds one id per store, in store order. With two ids, index 1 gives the second and
// index 2 gives an empty id; the unsigned cast puts a negative index out of range as well.
std::string PatrolPackPanel::CurrentId() const {
  const auto store = static_cast<size_t>(ConfigManager::CurrentStoreIndex());
  return store < shopItemIds.size() ? shopItemIds[store] : std::string();
}

void PatrolPackPanel::Refresh() {
  if (!packPanelBase->Refresh(CurrentId())) return Close();
  MarkBuyAsOperated();
}

void CleanBotPanel::Describe(engine::Fields<CleanBotPanel>& fields) {
  fields.Inherit<PackPanel>();
  ENGINE_FIELDS(fields, bubbleText, bubbleTextKeys, purchaseBundleParent, purchaseBundleButton, purchaseBundlePriceText,
                purchaseBundlePriceLoadingIcon);
}
ENGINE_REGISTER(CleanBotPanel);

void CleanBotPanel::Open(const std::string& id) {
  shopItemId = id;
  // Open can run many times on the same panel, so the handler is replaced rather than added again.
  if (purchaseBundleButton) purchaseBundleButton->onClick.Replace(*this, &CleanBotPanel::PurchaseBundle);
  if (bubbleText && !bubbleTextKeys.empty()) {
    // Picked here and not in Refresh, so the bubble keeps one phrase for the whole opening instead
    // of changing every second.
    bubbleText->SetText(TranslateUtil::GetTranslationByKey(engine::Random::Instance().Pick(bubbleTextKeys)));
  }
  BeginOpening("CleanBotPanel");
}

void CleanBotPanel::Refresh() {
  if (!packPanelBase->Refresh(shopItemId)) return Close();
  MarkBuyAsOperated();
  RefreshBundle();
}

// Looks for the bundle on each refresh, so its row disappears while the panel is open once too few
// robots are left in it.
void CleanBotPanel::RefreshBundle() {
  const ShopItem* bundle = FindCleanBotBundle();
  SetActive(purchaseBundleParent, bundle != nullptr);
  if (!bundle) return;
  const bool isPriced = ShopItemManager::Instance()->HasLoadIAPPrice(bundle->iapID);
  SetActive(purchaseBundlePriceLoadingIcon, !isPriced);
  if (isPriced) {
    ShowText(purchaseBundlePriceText, bundle->GetPriceString());
  } else {
    HideText(purchaseBundlePriceText);
  }
}

void CleanBotPanel::PurchaseBundle() {
  isOperated = true;
  ShopItem* bundle = FindCleanBotBundle();
  // This handler stays attached while the price is loading, unlike the pack's own purchase
  // handler, so the price is checked at the tap. The bundle is looked up again too, as it may have
  // gone since the last refresh.
  if (bundle && ShopItemManager::Instance()->HasLoadIAPPrice(bundle->iapID)) {
    ShopItemManager::Instance()->Purchase(*bundle, nullptr, false);
  }
}

}  // namespace Tolvane
