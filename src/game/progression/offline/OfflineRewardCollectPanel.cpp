/*
 * Offers the money a store earned while the player was away, and pays it once, twice or three
 * times over. CheckAndShow marks the popup open and Offer fills it in; every choice ends in
 * Collect, which pays and closes. Hide only takes it out of sight, so during a visit to the shop
 * or the guard's offer _isOpen stays true and ReShow can bring it back. Init must run first, as it
 * binds the buttons.
 */
#include "game/progression/offline/OfflineRewardCollectPanel.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/DiamondPrice.h"
#include "game/interface/popups/WindowTurns.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/progression/offline/OfflineRewardCanvasPatrolPart.h"
#include "game/progression/unlocks/SceneEventManager.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/NumberToString.h"

namespace Tolvane {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kSecondsAsideForNewGuard = 3;

StoreDataGlobal& Store() { return PersistenceData::Instance().CurrentStoreDataGlobal(); }

}  // namespace

void OfflineRewardCollectPanel::Describe(engine::Fields<OfflineRewardCollectPanel>& fields) {
  ENGINE_FIELDS(fields, Diamond_price, ShowInterval, EnoughDiamondColor, NotEnoughDiamondColor);
  ENGINE_FIELDS(fields, Img_BigMoneyIcon, Img_SmallMoneyIcon, Img_DiamondIcon, Text_StoreOfflineMoney,
                Text_DiamondPrice, Btn_DoubleByAd, Btn_TripleByDiamond, Btn_Close, canvasGroup,
                offlineRewardCanvasPatrolPart);
}
ENGINE_REGISTER(OfflineRewardCollectPanel);

// The object stays active until Hide's fade has ended, so the joystick comes back only then.
// Without a scene manager it is enabled.
bool OfflineRewardCollectPanel::EnableJoystick() {
  const SceneEventManager* scene = SceneEventManager::Instance();
  return !scene || !scene->offlineRewardCollectPanel->GetObject().IsActive();
}

void OfflineRewardCollectPanel::Init() {
  _isInit = true;
  InstanceManager& store = *InstanceManager::Instance();
  Img_BigMoneyIcon->SetSprite(store.GetCurrentStoreCurrencyIcons().BigIcon);
  Img_SmallMoneyIcon->SetSprite(store.GetCurrentStoreCurrencyIcons().SmallIcon);
  Img_DiamondIcon->SetSprite(store.GetDiamondIcon());
  Btn_Close->onClick.Replace(*this, &OfflineRewardCollectPanel::OnClickClose);
  Btn_DoubleByAd->onClick.Replace(*this, &OfflineRewardCollectPanel::OnCLickDoubleByAd);
  Btn_TripleByDiamond->onClick.Replace(*this, &OfflineRewardCollectPanel::OnCLickTripleByDiamond);
  // Set here because the patrol part does not know this popup; it only calls back after its offer
  // has been asked for.
  offlineRewardCanvasPatrolPart->onOffer = [this] { StepAsideForGuardOffer(); };
}

bool OfflineRewardCollectPanel::CheckAndShow() {
  // An absence exactly as long as ShowInterval is enough.
  if (static_cast<float>(Store().TotalOffineMinutes) < ShowInterval) return false;
  Btn_TripleByDiamond->GetObject().SetActive(Account().ShopSaveData.CanShowShop);
  Analytics::OpenUI("OfflinePopup");
  // Set before Offer and cleared only in Close; ReShow and the advert's callback go by it.
  _isOpen = true;
  Offer();
  return true;
}

// Back from elsewhere, the player may find a window that he left open, such as what a purchase brought: the welcome
// back waits its turn.
void OfflineRewardCollectPanel::OnApplicationReFocus() {
  if (!_isInit) return;
  Store().RefreshStoreOfflineInfo();
  // An open popup needs no second welcome, and a welcome still waiting its turn must not be queued
  // twice.
  if (_isOpen || welcomeInTurn.Running()) return;
  welcomeInTurn = StartLastingRoutine(WindowTurns::InTurn([this] { CheckAndShow(); }));
}

void OfflineRewardCollectPanel::ReShow() {
  // Does nothing once the money has been collected, so the delayed callers need no check of their
  // own.
  if (_isOpen) Offer();
}

void OfflineRewardCollectPanel::ReShowByShop() {
  ReShow();
  backFromShop.Cancel();
}

// Hide turns interactable off before its fade begins, so a popup that is fading out no longer
// counts as waiting, even though it is still visible.
bool OfflineRewardCollectPanel::AwaitsChoice() const { return _isOpen && canvasGroup->interactable; }

engine::Vec3 OfflineRewardCollectPanel::MoneyPos() const { return {ui::ScreenPoint(Img_BigMoneyIcon->GetObject()), 0}; }

void OfflineRewardCollectPanel::Offer() {
  UIManager::Instance()->SetAddButton(false);
  // Read afresh at each showing, so a sum that changed while the popup was out of sight appears
  // correctly.
  const int money = Store().GetOfflineMoney();
  Text_StoreOfflineMoney->SetText("+" + NumberToString::ToString(money));
  ShowDiamondPrice(*Text_DiamondPrice, Diamond_price, EnoughDiamondColor, NotEnoughDiamondColor);
  offlineRewardCanvasPatrolPart->Init(Store().OfflineRewardSpeed, money);

  GetObject().SetActive(true);
  canvasGroup->interactable = true;
  // A fade from Hide may still be running, and its completion would switch off the object that has
  // just been shown.
  tween::Kill(*canvasGroup);
  tween::Fade(*canvasGroup, 1, kFadeSeconds);

  auto& purchases = InstanceManager::Instance()->OnPurchaseSuccessWithShopItem;
  // Offer can run several times in one opening; removing first keeps a single subscription. Once
  // the store has its guard, none is needed.
  purchases.Remove(*this);
  if (!Store().SceneShopSaveData.hasPurchasePatrol) purchases.Add(*this, &OfflineRewardCollectPanel::OnPurchase);
}

// Leaves _isOpen alone, so the same fade serves both a step aside and the final close. The object
// is switched off only at the end, or the fade would not be seen.
void OfflineRewardCollectPanel::Hide() {
  canvasGroup->interactable = false;
  tween::Kill(*canvasGroup);
  tween::Fade(*canvasGroup, 0, kFadeSeconds).OnComplete([this] { GetObject().SetActive(false); });
}

void OfflineRewardCollectPanel::OnClickClose() {
  // A second tap during the fade would otherwise pay again.
  if (!AwaitsChoice()) return;
  PlayClickFeedback();
  Collect(1, "OfflineClose", 25);
}

void OfflineRewardCollectPanel::OnCLickDoubleByAd() {
  PlayClickFeedback();
  // The reward arrives after the advert, when the panel may be gone or the money already
  // collected; WhileAlive covers the first case and the _isOpen check the second.
  AdManager::Instance()->ShowReward("OfflinePopUp", engine::WhileAlive(*this, [this](float /*seconds*/) {
                                      if (_isOpen) Collect(2, "OfflineAd", 40);
                                    }));
}

void OfflineRewardCollectPanel::OnCLickTripleByDiamond() {
  PlayClickFeedback();
  PersistenceData& save = PersistenceData::Instance();
  if (!save.HasEnoughDiamond(Diamond_price)) {
    if (!ShopPanel::Find()) return;
    // Still open, only out of sight until the shop closes.
    Hide();
    backFromShop = LeaveForDiamonds("OfflineRewardCollectPanel", *this, [this] { ReShowByShop(); });
    return;
  }
  // The charge and the payout are grouped into one save. At a price of 20 and with 300 waiting,
  // the player loses 20 diamonds and gains 900.
  save.SaveTogether([&] {
    save.AddDiamond(-Diamond_price, "OfflineDiamond");
    Collect(3, "OfflineDiamond", 60);
  });
}

// The multiple sets the money; icons only sets how many fly to the counter and has no bearing on
// the sum.
void OfflineRewardCollectPanel::Collect(float multiple, const std::string& eventName, int icons) {
  Store().CollectOfflineMoney(multiple, eventName);
  FlyToCounter(TinyAttractionType::Money, MoneyPos(), icons);
  Close();
}

void OfflineRewardCollectPanel::Close() {
  // Cleared first, so that a ReShow still to come from the shop, the guard's offer or a purchase
  // finds nothing to reopen.
  _isOpen = false;
  UIManager::Instance()->SetAddButton(true);
  InstanceManager::Instance()->OnPurchaseSuccessWithShopItem.Remove(*this);
  Hide();
}

// The guard's offer comes up in the pack popup, which sorts below this one: out of sight until it has gone.
void OfflineRewardCollectPanel::StepAsideForGuardOffer() {
  const PackPanelCanvas* packs = PackPanelCanvas::Find();
  // The offer may have failed to come up, or the popup may already be fading; in either case there
  // is nothing to step aside for.
  if (!packs || !packs->IsShowing() || !AwaitsChoice()) return;
  Hide();
  // Ends an earlier wait, so that only one is left to bring the popup back.
  backFromOffer.Stop();
  backFromOffer = StartLastingRoutine(ReShowAfterGuardOffer(*packs));
}

engine::Routine OfflineRewardCollectPanel::ReShowAfterGuardOffer(const PackPanelCanvas& packs) {
  co_await engine::Until([&packs] { return !packs.IsShowing(); });
  // A guard bought there brings the popup back by itself, once he has been seen arriving.
  if (!Store().SceneShopSaveData.hasPurchasePatrol) ReShow();
}

// The player gets to see the guard arrive, and then the larger sum.
void OfflineRewardCollectPanel::OnPurchase(const ShopItem& item) {
  // Looks through all the contents, so a pack that holds a guard among other things counts too.
  const bool holdsGuard = std::ranges::count(item.contents, ShopItemContentType::patrol, &ShopItemContent::type) > 0;
  if (!holdsGuard || !Store().SceneShopSaveData.hasPurchasePatrol) return;
  Hide();
  // ReShow goes through Offer, which reads the money again, hides the patrol part and, now that
  // the guard is owned, drops this subscription. If the player has collected in the meantime, it
  // does nothing.
  After(kSecondsAsideForNewGuard, [this] { ReShow(); });
}

}  // namespace Tolvane
