/*
 * Runs the HUD's buttons that lead to offers, several of them by polling on timers.
 * ShopButtonActive decides whether the shop has been earned and records it in the account's save
 * data, and the add buttons read that same flag before they show. Clicks look up the shop or pack
 * window and open it, if it is found. The manager offer and the pass countdown have no timer here,
 * so others must call their refresh methods.
 */
#include "game/interface/hud/OfferButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/ServerTimeLoader.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopPanelConfigSO.h"
#include "game/shop/ShopTexts.h"
#include "game/util/UITimeUtils.h"

namespace Tolvane {
namespace {

// Store indices start at 0, so a player in any later store has earned the shop. In the first store
// one configured unlock decides.
bool HasEarnedShop() {
  const auto& row = GlobalConfigManager::Instance()->shopPanelConfigSO()._ShowShowButtonOnUnlockerConfig;
  return ConfigManager::CurrentStoreIndex() > 0 ||
         PersistenceData::Instance().IsUnlocked(row.branch, row.order, row.id);
}

}  // namespace

void AddButtonBase::Describe(engine::Fields<AddButtonBase>& fields) { ENGINE_FIELDS(fields, button); }
ENGINE_REGISTER(AddGemButton);
ENGINE_REGISTER(AddMoneyButton);

void AddButtonBase::OnStart() {
  button->onClick.Add(*this, &AddButtonBase::OnClick);
  Refresh();
  Every(1, 0.1f, [this] { Refresh(); });
}

// A failed search is not remembered, so the next call tries again. Callers must expect null until
// the window exists.
ShopPanel* AddButtonBase::Shop() {
  if (!_shopPanel) _shopPanel = ShopPanel::Find();
  return _shopPanel.Get();
}

void AddButtonBase::Refresh() {
  const ShopPanel* shop = Shop();
  const bool canOpenShop = Account().ShopSaveData.CanShowShop && shop && !shop->IsShowing();
  // The HUD's wish is kept apart in activeByOther, so a refresh by the timer cannot bring back a
  // button that the HUD has hidden.
  button->GetObject().SetActive(canOpenShop && activeByOther);
}

void AddButtonBase::SetVisible(bool value) {
  activeByOther = value;
  Refresh();
}

// Acts at once instead of waiting for the timer. The next Refresh applies all the conditions
// again.
void AddButtonBase::OnShopPanelVisibleChanged(bool value) { button->GetObject().SetActive(!value); }

void AddButtonBase::OnClick() { PlayClickFeedback(); }

void AddGemButton::OnClick() {
  AddButtonBase::OnClick();
  if (ShopPanel* shop = Shop()) shop->OpenAndGotoGem("TopUIAddGemButton");
}

void AddMoneyButton::OnClick() {
  AddButtonBase::OnClick();
  if (ShopPanel* shop = Shop()) shop->OpenAndGotoMoney("TopUIAddMoneyButton");
}

void ShopButton::Describe(engine::Fields<ShopButton>& fields) { ENGINE_FIELDS(fields, button, redDot); }
ENGINE_REGISTER(ShopButton);

void ShopButton::OnStart() {
  _shopPanel = ShopPanel::Find();
  button->onClick.Add(*this, &ShopButton::OnClick);
}

void ShopButton::OnEnable() {
  // Stops what an earlier enabling may have left, so that two timers never run side by side.
  checking.Stop();
  checking = Every(1, 1, [this] { redDot->SetActive(ShopItemManager::Instance()->ShouldShowDailyFreeAlert()); });
}

void ShopButton::OnDisable() { checking.Stop(); }

void ShopButton::OnClick() {
  if (!_shopPanel) _shopPanel = ShopPanel::Find();
  if (_shopPanel) _shopPanel->OpenWithEntrance("TopUIShopButton");
  PlayClickFeedback();
}

void ShopButtonActive::Describe(engine::Fields<ShopButtonActive>& fields) { ENGINE_FIELDS(fields, objs); }
ENGINE_REGISTER(ShopButtonActive);

void ShopButtonActive::OnStart() {
  // The timer is set before the first check, because that check stops it when the shop is already
  // open.
  checking = Every(1, 1, [this] { Check(); });
  Check();
}

void ShopButtonActive::Check() {
  globalData& account = Account();
  // A reference into the save data, so the result is kept. Once true it stays true, and the unlock
  // is not looked up again.
  bool& canShowShop = account.ShopSaveData.CanShowShop;
  canShowShop = canShowShop || HasEarnedShop();
  for (const auto& object : objs) object->SetActive(canShowShop);
  if (!canShowShop) return;
  checking.Stop();
  // The exchange sets the flag and returns its old value, so the event goes out only the first
  // time.
  if (!std::exchange(account.ReportData.HasReportCanShowShop, true)) {
    Analytics::CreateEvent("T0Q_P").Send(Analytics::ReportPlatform::TrackingSdk);
  }
}

void AllAreaManagerButton::Describe(engine::Fields<AllAreaManagerButton>& fields) {
  ENGINE_FIELDS(fields, DiscountButton, DiscountStr, minLockManagerCount);
}
ENGINE_REGISTER(AllAreaManagerButton);

void AllAreaManagerButton::OnWake() {
  DiscountButton->onClick.Add(*this, [] {
    if (PackPanelCanvas* packs = PackPanelCanvas::Find()) packs->OpenAllAreaManagerStaffPanel();
  });
}

void AllAreaManagerButton::OnStart() {
  // With no area manager unlocked yet the offer is hidden outright, without asking how many are
  // still locked.
  if (ConfigManager::AreaManagerStaffDataBase().isAnyAreaManagerUnlocked()) return Refresh();
  GetObject().SetActive(false);
}

bool AllAreaManagerButton::IsShowAllAreaManagerButton() const {
  return ConfigManager::AreaManagerStaffDataBase().isShowAllAreaManagerButton(minLockManagerCount);
}

void AllAreaManagerButton::Refresh() {
  const bool isShown = IsShowAllAreaManagerButton();
  GetObject().SetActive(isShown);
  if (!isShown || !DiscountStr) return;
  const int store = ConfigManager::CurrentStoreIndex();
  for (const ShopItem* item : ShopItemManager::Instance()->allManagerShopItems) {
    // Only items with more than one content count as the joint offer. If several match, the last
    // one's discount stays on the label.
    if (item->CanDisplayInStore(store) && item->contents.size() > 1) {
      DiscountStr->SetText(DiscountText(item->price_display_discount));
    }
  }
}

void HotelPassDiscountButton::Describe(engine::Fields<HotelPassDiscountButton>& fields) {
  ENGINE_FIELDS(fields, RefreshTimeStr);
}
ENGINE_REGISTER(HotelPassDiscountButton);

void HotelPassDiscountButton::Enable(bool isEnable) { GetObject().SetActive(isEnable); }

void HotelPassDiscountButton::SetRefreshTime() {
  const std::int64_t end = PersistenceData::Instance().CurrentStoreDataGlobal().CurPassDiscountTimeStamp;
  // Both times come as local times from the same loader, so the subtraction compares like with
  // like.
  const engine::TimeSpan left = ServerTimeLoader::CalculateLocalDateTime(end) - ServerTimeLoader::NowLocalDateTime();
  RefreshTimeStr->SetText(Utils::UITimeUtils::GetTimeString(left));
}

}  // namespace Tolvane
