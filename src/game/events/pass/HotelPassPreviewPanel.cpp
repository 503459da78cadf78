/*
 * Runs the purchase offer of a paid pass track: it fills in the texts, fades the panel in and out,
 * and keeps the price and the buy button in step with the store. Init hands over the texts, the
 * entrance and the purchase callback. Open then sets isOpen, which RefreshPrice and Close test
 * first, so neither acts on a closed panel. SetProduct can replace the product lookup and add a
 * note that blocks buying. The container picks one panel by the running event, but prepares all of
 * them alike.
 */
#include "game/events/pass/HotelPassPreviewPanel.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/events/pass/HotelPassCanvas.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/util/Debug.h"
#include "game/util/NumberToString.h"

namespace Tolvane::Pass {

void HotelPassPreviewPanel::Describe(engine::Fields<HotelPassPreviewPanel>& fields) {
  ENGINE_FIELDS(fields, specialEventType, PreviewPanel, Text_StoreName, Btn_ClosePreview, Text_Dimond, Text_SkillCoin,
                Text_Currency, Text_Price, Text_DiscountTime, Obj_DiscountRoot, Obj_Circle, Btn_Buy, Obj_AdsRoot);
}
ENGINE_REGISTER(HotelPassPreviewPanel);

// Starts the panel transparent, deaf to input and inactive, the same state that Open undoes and
// Close returns to.
void HotelPassPreviewPanel::OnStart() {
  Btn_ClosePreview->onClick.Add(*this, &HotelPassPreviewPanel::Close);
  Btn_Buy->onClick.Add(*this, &HotelPassPreviewPanel::OnBuyPass);
  PreviewPanel->alpha = 0;
  PreviewPanel->interactable = PreviewPanel->blocksRaycasts = false;
  PreviewPanel->GetObject().SetActive(false);
}

void HotelPassPreviewPanel::Init(bool isExpertTrack, const std::string& shopName, const std::string& entrance,
                                 int diamond, int skillCoin, int currency, std::function<void()> onBuy) {
  shopEntrance = entrance;
  isExpert = isExpertTrack;
  Text_StoreName->SetText(shopName);
  Text_Dimond->SetText(NumberToString::ToString(diamond));
  Text_SkillCoin->SetText(NumberToString::ToString(skillCoin));
  Text_Currency->SetText(NumberToString::ToString(currency));
  // Bound once, so that one press starts one purchase however often the pass was prepared.
  buy = std::move(onBuy);
  // A lookup given through SetProduct is kept, whichever of the two is called first. The fallback
  // reads isExpert each time it is asked, so a later Init for the other track also changes the
  // product.
  if (!product) {
    product = [this] {
      const HotelPassCanvas& pass = PopPanelManager::Instance()->GetPopPanel<HotelPassCanvas>();
      return isExpert ? pass.ExpertIapId : pass.EliteIapId;
    };
  }
}

void HotelPassPreviewPanel::SetProduct(std::function<std::string()> productId, std::function<std::string()> shutNote) {
  product = std::move(productId);
  note = std::move(shutNote);
}

void HotelPassPreviewPanel::Open() {
  PopCanvasPanelBase::OnClick();
  PreviewPanel->GetObject().SetActive(true);
  tween::Fade(*PreviewPanel, 1, 0.3f);
  PreviewPanel->interactable = PreviewPanel->blocksRaycasts = true;
  isOperated = false;
  // Must be set before RefreshPrice below, which returns at once on a closed panel.
  isOpen = true;
  openTimePass = engine::Time::Real();
  Analytics::SetShopEntrance(shopEntrance);
  Analytics::OpenUI("PassBuy", shopEntrance);
  Analytics::OpenShop();
  RefreshPrice();
}

void HotelPassPreviewPanel::RefreshPrice() {
  if (!isOpen) return;
  // The note wins over the store's state and takes the price's place. With no note function, or an
  // empty note, the store's price is shown as usual.
  if (const std::string shut = note ? note() : std::string(); !shut.empty()) {
    Btn_Buy->interactable = false;
    Obj_Circle->SetActive(false);
    Text_Price->GetObject().SetActive(true);
    return Text_Price->SetText(shut);
  }
  const IAPManager* store = IAPManager::Instance();
  // A missing store counts as not ready, so a price is fetched only from an initialized one.
  // Button, spinner and price hang on this one flag, so the spinner and the price do not show
  // together.
  const bool known = store && store->IsIAPinitialized();
  Btn_Buy->interactable = known;
  Obj_Circle->SetActive(!known);
  Text_Price->GetObject().SetActive(known);
  if (known) Text_Price->SetText(store->FetchProductPrice(product()));
}

void HotelPassPreviewPanel::OnBuyPass() {
  PopCanvasPanelBase::OnClick();
  // Marks the visit as used: Close then sends no short-visit report, even if the purchase does not
  // go through.
  isOperated = true;
  if (buy) buy();
}

void HotelPassPreviewPanel::Close() {
  if (!isOpen) return;
  PopCanvasPanelBase::OnClick();
  if (!isOperated) Analytics::ReportShortCloseShop(engine::Time::Real() - openTimePass);
  // Cleared before the fade starts. If Open runs again within the 0.3 seconds, the callback finds
  // isOpen true and leaves the object active.
  isOpen = false;
  tween::Fade(*PreviewPanel, 0, 0.3f).OnComplete(WhileAlive(*this, [this] {
    if (!isOpen) PreviewPanel->GetObject().SetActive(false);
  }));
  PreviewPanel->interactable = PreviewPanel->blocksRaycasts = false;
}

void HotelPassPreviewPanel::ShowDiscount(bool isDiscount, const std::string& timeLeft) {
  Obj_DiscountRoot->SetActive(isDiscount);
  if (isDiscount) Text_DiscountTime->SetText(timeLeft);
}

void HotelPassPreviewPanel::ShowAdsNote(bool show) { Obj_AdsRoot->SetActive(show); }

void HotelPassPreviewPanelContainer::Describe(engine::Fields<HotelPassPreviewPanelContainer>& fields) {
  ENGINE_FIELDS(fields, DefaultPreviewPanel, ActivityPreviewPanels);
}

// The first panel whose type matches the running event wins. With no event, or with one that has
// no panel, the default is returned, so callers need no check of their own; only the second case
// is logged.
HotelPassPreviewPanel& HotelPassPreviewPanelContainer::Current() const {
  const auto period = ShopItemManager::GetCurrentSpecialEventPeriod();
  if (!period) return *DefaultPreviewPanel;
  for (const auto& panel : ActivityPreviewPanels) {
    if (panel->specialEventType == period->type) return *panel;
  }
  Debug::LogErrorFormat("节日类型为:{0}的通行证单独购买ui不存在!将使用默认ui", engine::EnumName(period->type));
  return *DefaultPreviewPanel;
}

// Prepares every panel, not just the current one, because Current may pick another once the event
// changes. Each panel gets its own copy of onBuy.
void HotelPassPreviewPanelContainer::InitAll(bool isExpert, const std::string& shopName, const std::string& entrance,
                                             int diamond, int skillCoin, int currency,
                                             const std::function<void()>& onBuy) const {
  ForEach([&](HotelPassPreviewPanel& panel) {
    panel.Init(isExpert, shopName, entrance, diamond, skillCoin, currency, onBuy);
  });
}

}  // namespace Tolvane::Pass
