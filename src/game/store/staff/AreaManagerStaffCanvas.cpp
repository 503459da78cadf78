/*
 * Fills and runs the popup that sells area managers. Show looks up the area's shop item and lays
 * out either one manager or a bundle, leaving the item, row, area and diamond price in fields that
 * the button handlers read later. The paying handlers first check that the payment is possible,
 * then change the save or hand over to the shop, and a success ends in Close. ShowWindow and Close
 * are a pair: they switch the window, tell the popup manager and set the joystick flag. ReShow
 * brings the last layout back without choosing an item or row again.
 */
#include "game/store/staff/AreaManagerStaffCanvas.h"

#include <fmt/format.h>

#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/config/AreaManagerStaffDataBase.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/sound/ClickFeedback.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopTexts.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/AreaManagerStaff.h"
#include "game/util/TranslateUtil.h"

namespace Tolvane {
namespace {

// Wallet id of the voucher that raises a manager's stored level. The check and the charge must
// both use it.
constexpr const char* kForeverVoucher = "UnlockManagerVoucher";

std::string Translate(std::string_view key) { return TranslateUtil::GetTranslationByKey(key); }

// Formats the number alone: callers scale it beforehand and add the percent sign themselves.
std::string Percent(float value) { return engine::Format("{0}", value); }

// Tolerates an unset reference, so a layout may leave out an optional part.
void SetShown(const engine::Ref<engine::Object>& target, bool shown) {
  if (target) target->SetActive(shown);
}

void SetShown(const engine::Ref<ui::Button>& target, bool shown) {
  if (target) target->GetObject().SetActive(shown);
}

// A hire by voucher is shown in the store, so the shop that may have led here gives way to it.
void CloseShopWindow() {
  if (ShopPanel* shop = ShopPanel::Find()) shop->Close();
}

// A voucher that the wallet lacks greys its button, which still answers a tap, by saying that it is missing.
void ShowVoucherFace(ui::Button& button, bool owned) {
  button.interactable = true;
  if (auto* face = button.GetObject().Get<ui::Image>()) face->grey = !owned;
}

}  // namespace

void AreaManagerStaffCanvas::Describe(engine::Fields<AreaManagerStaffCanvas>& fields) {
  ENGINE_FIELDS(fields, TempUnlockTimeByAD, EnoughColor, NotEnoughColor, Text_Title, Text_ExtraMoney,
                Text_ExtraCustomer, Text_DiamondCost, Text_IapPrice, Text_Discount, Text_TempUnlock,
                Text_VoucherNotEnough, Text_UnlockManagerADTime, Obj_AllManagerRoot, obj_SingleManager,
                Obj_AllManagerNoWakeUp, obj_AutoWakeUp, obj_Upgrade, obj_PriceLoadingIcon, obj_Discount,
                obj_VoucherNotEnough, obj_VoucherArea, Img_Manager, Img_Money, Button_IapBuy, Button_DiamondBuy,
                Button_TempUnlockByVoucher, Button_TempUnlockByAD, Button_VoucherBuy, Button_Close, window);
}

ENGINE_REGISTER(AreaManagerStaffCanvas);

int AreaManagerStaffCanvas::GetDiamondCost(const std::string& areaID) {
  const auto& rows = ConfigManager::AreaManagerStaffDataBase();
  // An area without a row costs 0 too, since a config is asked for only when the table holds the
  // area.
  return rows.Contain(areaID) ? rows.GetAreaManagerStaffConfig(areaID)->GetUpgradeCost() : 0;
}

bool AreaManagerStaffCanvas::IsShowing() const { return window && window->ActiveSelf(); }

void AreaManagerStaffCanvas::OnWake() {
  DontDestroySingleton::OnWake();
  if (PopPanelManager* popups = PopPanelManager::Instance()) popups->AddPopPanelItem(*this);
}

void AreaManagerStaffCanvas::OnDestroy() {
  if (PopPanelManager* popups = PopPanelManager::Instance()) popups->RemovePopPanelItem(*this);
}

int AreaManagerStaffCanvas::GetSortLayer() const { return window->Require<ui::Canvas>().sortOrder; }

void AreaManagerStaffCanvas::SetSortLayer(int layer) { window->Require<ui::Canvas>().sortOrder = layer; }

void AreaManagerStaffCanvas::ShowWindow() {
  Brimwork::UIJoystick::Flags().EnableForAdBuffer = false;
  // Read before the window is switched on: the popup manager hears of an opening only if the
  // window was hidden, so a Show on an open window lays it out anew without a second announcement.
  const bool wasShowing = IsShowing();
  window->SetActive(true);
  if (PopPanelManager* popups = PopPanelManager::Instance(); popups && !wasShowing) popups->OnPopPanelOpen(*this);
}

void AreaManagerStaffCanvas::Init() {
  // Stands before the guard, so that the money icon follows the current store at every Show.
  if (Img_Money) Img_Money->SetSprite(InstanceManager::Instance()->GetCurrentStoreCurrencyIcons().SmallIcon);
  // The exchange hands back the old flag: false on the first call, which goes on, and true on
  // later ones. Without it each Show would add the handlers again, and one tap could pay several
  // times.
  if (std::exchange(isInit, true)) return;
  Button_IapBuy->onClick.Add(*this, &AreaManagerStaffCanvas::OnIapBtnClick);
  Button_DiamondBuy->onClick.Add(*this, &AreaManagerStaffCanvas::OnDiamondBtnClick);
  Button_VoucherBuy->onClick.Add(*this, &AreaManagerStaffCanvas::OnVoucherUnlockBtnClick);
  Button_TempUnlockByVoucher->onClick.Add(*this, &AreaManagerStaffCanvas::OnTempUnlockByVoucherBtnClick);
  Button_TempUnlockByAD->onClick.Add(*this, &AreaManagerStaffCanvas::OnTempUnlockByADBtnClick);
  Button_Close->onClick.Add(*this, &AreaManagerStaffCanvas::Close);
  Text_UnlockManagerADTime->SetText(
      fmt::format("{} {}", engine::Format("{0}", TempUnlockTimeByAD), Translate("minute")));
}

void AreaManagerStaffCanvas::Show(const std::string& areaID) {
  Init();
  // Drops a pending return from the shop, which could otherwise bring this window up later over
  // whatever the player is doing by then.
  backFromShop.Cancel();
  _areaId = areaID;
  ShopItemManager* shop = ShopItemManager::Instance();
  _shopItem = shop ? shop->GetShopItemByID(areaID) : nullptr;
  // No shop item, or an item with at most one content, means a single manager. ShowBundle is thus
  // reached only with two or more contents and may use _shopItem unchecked.
  const bool single = !_shopItem || _shopItem->originalContents.size() <= 1;
  // A lone content names the manager by its own id; with no item or no contents the requested area
  // id is used.
  single
      ? ShowSingle(_shopItem && !_shopItem->originalContents.empty() ? _shopItem->originalContents.front().id : areaID)
      : ShowBundle();
  // Until the shop price has loaded, the loading icon stands in for it and the discount stays
  // hidden.
  const bool priced = _shopItem && ShopItemManager::HasLoadIAPPrice(_shopItem->iapID);
  SetShown(obj_PriceLoadingIcon, !priced);
  if (Text_IapPrice) {
    Text_IapPrice->GetObject().SetActive(priced);
    if (priced) Text_IapPrice->SetText(_shopItem->GetPriceString());
  }
  SetShown(obj_Discount, priced && HasDiscount(*_shopItem));
  if (priced && Text_Discount) Text_Discount->SetText(DiscountText(_shopItem->price_display_discount));
  // Must follow the layout above, which may have shown this button; without a shop item it has
  // nothing to sell.
  if (!_shopItem) SetShown(Button_IapBuy, false);
  SetShown(obj_VoucherNotEnough, false);
  if (_shopItem && Img_Manager) {
    Img_Manager->SetSprite(InstanceManager::Instance()->RewardIconSo->GetIconById(_shopItem->icon_name));
  }
  ShowWindow();
}

void AreaManagerStaffCanvas::ShowSingle(const std::string& id) {
  if (const auto hud = UIManager::Instance()) hud->EnableVoucher(true);
  const auto& rows = ConfigManager::AreaManagerStaffDataBase();
  // Stays null for an id that the table lacks, so each later use of the row, here and in the
  // handlers, has to allow for null.
  _curAreaManagerStaffConfig = rows.Contain(id) ? rows.GetAreaManagerStaffConfig(id) : nullptr;
  _diamondCost = GetDiamondCost(id);
  SetShown(Obj_AllManagerRoot, false);
  SetShown(obj_SingleManager, true);
  // The two timed offers exclude each other: a timed voucher in the wallet takes the place of the
  // advert.
  const bool hasTimedVoucher = PersistenceData::Instance().GetAvailableTempUnlockManagerVoucher().has_value();
  SetShown(Button_TempUnlockByVoucher, hasTimedVoucher);
  SetShown(Button_TempUnlockByAD, !hasTimedVoucher);
  SetShown(Button_VoucherBuy, true);
  SetShown(Button_DiamondBuy, IsInFestivalStore());
  const AreaManagerStaffConfig* row = _curAreaManagerStaffConfig;
  // A missing row counts as not hired. Once a manager is no longer locked, the price button and
  // the voucher area go, while the diamond button depends only on the kind of store.
  const bool notHired = !row || row->IsLock();
  SetShown(Button_IapBuy, notHired);
  SetShown(obj_VoucherArea, notHired);
  SetShown(obj_AutoWakeUp, row && row->IsAutoWakeUp && notHired);
  for (const auto& shown : obj_Upgrade) shown->SetActive(row && !row->IsNotVisible());
  Text_DiamondCost->color = PersistenceData::Instance().HasEnoughDiamond(_diamondCost) ? EnoughColor : NotEnoughColor;
  Text_DiamondCost->SetText(std::to_string(_diamondCost));
  // The cash bonus comes as a fraction and is scaled here, so 0.5 becomes 50 and reads as +50%.
  // The guest figure is shown unscaled.
  const float money = row ? row->GetPreviewExtraCashMultiply() * 100 : 0;
  const float guests = row ? row->GetExtraCustomerCountUI() : 0;
  Text_ExtraMoney->SetText(fmt::format("{}+{}%", Translate("AreaManager_ExtraMoney"), Percent(money)));
  Text_ExtraCustomer->SetText(fmt::format("{}+{}%", Translate("AreaManager_ExtraCustomer"), Percent(guests)));
  const std::string title = notHired && _shopItem ? _shopItem->name_key : "AreaManager_Upgrade";
  Text_Title->SetText(Translate(notHired ? title : "AreaManager_Upgrade"));
  if (notHired) RefreshUnlockVoucherUI();
}

void AreaManagerStaffCanvas::ShowBundle() {
  // A bundle has no single row. With null here the voucher and timed hire handlers spend nothing,
  // even if one of them is called.
  _curAreaManagerStaffConfig = nullptr;
  SetShown(obj_VoucherArea, false);
  SetShown(Button_IapBuy, true);
  SetShown(Obj_AllManagerRoot, true);
  SetShown(obj_SingleManager, false);
  SetShown(Button_DiamondBuy, false);
  Text_Title->SetText(Translate(_shopItem->name_key));
  SetShown(Obj_AllManagerNoWakeUp, ConfigManager::AreaManagerStaffDataBase().isContainAutoWakeUp());
  SetShown(Button_TempUnlockByVoucher, false);
  SetShown(Button_TempUnlockByAD, false);
  SetShown(Button_VoucherBuy, false);
}

void AreaManagerStaffCanvas::RefreshUnlockVoucherUI() {
  const auto voucher = PersistenceData::Instance().GetAvailableTempUnlockManagerVoucher();
  // With no timed voucher to read the minutes from, the label falls back to 30.
  Text_TempUnlock->SetText(fmt::format("{} {}", voucher ? voucher->minutes : 30, Translate("minute")));
  ShowVoucherFace(*Button_TempUnlockByVoucher, voucher.has_value());
  ShowVoucherFace(*Button_VoucherBuy, PersistenceData::Instance().CheckGlobalPlayerItem(kForeverVoucher, 1));
}

bool AreaManagerStaffCanvas::CanTakeTimedHire() const {
  return _curAreaManagerStaffConfig && _curAreaManagerStaffConfig->IsLock();
}

void AreaManagerStaffCanvas::OnIapBtnClick() {
  PlayClickFeedback();
  if (!_shopItem) return;
  // The callback captures this and may run after the handler has returned, hence the WhileAlive
  // wrapper.
  ShopItemManager::Instance()->Purchase(
      *_shopItem,
      engine::WhileAlive(*this, [this](const ShopItem& item, auto result) { OnPurchaseCallBack(item, result); }));
}

void AreaManagerStaffCanvas::OnDiamondBtnClick() {
  PersistenceData& save = PersistenceData::Instance();
  // The grant that follows may refuse, and then the diamonds must stay where they are.
  if (!_shopItem || ShopItemManager::Instance()->HasReachPurchaseLimit(*_shopItem)) return PlayClickFeedback();
  // With too few diamonds the window closes in favour of the shop, and ReShow brings it back
  // afterwards. If there is no shop panel, the tap only clicks and the window stays.
  if (!save.HasEnoughDiamond(_diamondCost)) {
    if (!ShopPanel::Find()) return PlayClickFeedback();
    Close();
    backFromShop.Cancel();
    backFromShop = LeaveForDiamonds("SpendDiamondUnlockAreaManager", *this, [this] { ReShow(); });
    return;
  }
  // Keep the charge and the grant inside one SaveTogether: apart, a save could hold the loss of
  // the diamonds without the manager they paid for.
  save.SaveTogether([&] {
    save.AddDiamond(-_diamondCost, "AreaManager", true, false);
    ShopItemManager::Instance()->Purchase(
        *_shopItem,
        engine::WhileAlive(*this, [this](const ShopItem& item, auto result) { OnPurchaseCallBack(item, result); }),
        true);
  });
  // Runs whatever the purchase answered. If the callback has already closed the window, this
  // second call no longer reaches the popup manager.
  Close();
}

void AreaManagerStaffCanvas::ReShow() {
  Text_DiamondCost->color = PersistenceData::Instance().HasEnoughDiamond(_diamondCost) ? EnoughColor : NotEnoughColor;
  // Close switched the HUD's vouchers off; they come back only if the single manager layout is the
  // one still standing.
  if (const auto hud = UIManager::Instance()) hud->EnableVoucher(obj_SingleManager && obj_SingleManager->ActiveSelf());
  ShowWindow();
}

// The message stays up until the next Show hides it.
void AreaManagerStaffCanvas::ShowVoucherMessage(const char* key) {
  SetShown(obj_VoucherNotEnough, true);
  Text_VoucherNotEnough->SetText(Translate(key));
}

void AreaManagerStaffCanvas::OnVoucherUnlockBtnClick() {
  PlayClickFeedback();
  PersistenceData& save = PersistenceData::Instance();
  if (!save.CheckGlobalPlayerItem(kForeverVoucher, 1)) return ShowVoucherMessage("ManagerTicket_Content_Forever");
  const AreaManagerStaffConfig* row = _curAreaManagerStaffConfig;
  // Tested before anything is spent, so a manager at his top level, or a bundle without a row,
  // costs no voucher.
  if (!row || row->Level() >= row->MaxLevel()) return;
  // One voucher pays for one level, and both change together: a stored level of 1 becomes 2 as the
  // wallet loses one.
  save.SaveTogether([&] {
    save.AddGlobalPlayerItem(kForeverVoucher, -1, "UnlockManager_" + _areaId);
    ++save.CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData[_areaId];
  });
  // Sent after the save has changed, so that a listener reading the level finds the new one.
  InstanceManager::Instance()->OnAreaManagerStateChange.Emit(_areaId, true);
  OnSuccess();
  CloseShopWindow();
}

void AreaManagerStaffCanvas::OnTempUnlockByVoucherBtnClick() {
  PlayClickFeedback();
  PersistenceData& save = PersistenceData::Instance();
  const auto voucher = save.GetAvailableTempUnlockManagerVoucher();
  if (!voucher) return ShowVoucherMessage("ManagerTicket_Content");
  if (!CanTakeTimedHire()) return;
  save.SaveTogether([&] {
    save.AddGlobalPlayerItem(voucher->id, -1, "TempUnlockManager_" + _areaId);
    // Hired time is added in seconds while vouchers count minutes: 30 minutes add 1800.
    save.AddAreaManagerBufferSeconds(ConfigManager::CurrentStoreIndex(), _areaId, voucher->minutes * 60);
  });
  CloseShopWindow();
  OnSuccess();
}

void AreaManagerStaffCanvas::OnTempUnlockByADBtnClick() {
  PlayClickFeedback();
  // Asked before the advert, so that none is watched in vain, and again at the reward, since the
  // manager may have been hired while it ran; in that case no time is added.
  if (!CanTakeTimedHire()) return;
  AdManager::Instance()->ShowReward("TempUnlockManager", engine::WhileAlive(*this, [this](float) {
                                      if (!CanTakeTimedHire()) return;
                                      // The default of 5 minutes adds 300 seconds; rounding is
                                      // needed because the setting is a float and may hold a
                                      // fraction.
                                      PersistenceData::Instance().AddAreaManagerBufferSeconds(
                                          ConfigManager::CurrentStoreIndex(), _areaId,
                                          engine::RoundToInt(TempUnlockTimeByAD * 60));
                                      OnSuccess();
                                    }));
}

void AreaManagerStaffCanvas::OnPurchaseCallBack(const ShopItem& shopItem, ShopItemManager::PurchaseResult result) {
  // Any other result leaves the window as it is, so the player can try again or pay another way.
  if (result != ShopItemManager::PurchaseResult::Success) return;
  OnSuccess();
  // A bundle sends one event for each content. The state is 1 above level 1 and 0 otherwise, so a
  // manager at level 1 reports 0 and one at level 2 reports 1.
  for (const ShopItemContent& content : shopItem.originalContents) {
    const int level = AreaManagerStaff::GetLevel(content.id, ConfigManager::CurrentStoreIndex());
    Analytics::CreateEvent("manager_action", Analytics::ReportLevel::Basic)
        .Record("i_manager_action_state", level > 1 ? 1 : 0)
        .Record("s_manager_area_id", content.id)
        .Send(Analytics::ReportPlatform::EventAnalytics);
  }
}

void AreaManagerStaffCanvas::OnSuccess() { Close(); }

void AreaManagerStaffCanvas::Close() {
  PlayClickFeedback();
  // Close may be called on a hidden window: the popup manager is told only of a real closing,
  // while the joystick flag and the HUD's vouchers are reset either way.
  if (IsShowing()) {
    window->SetActive(false);
    if (PopPanelManager* popups = PopPanelManager::Instance()) popups->OnPopPanelClose(*this);
  }
  Brimwork::UIJoystick::Flags().EnableForAdBuffer = true;
  if (const auto hud = UIManager::Instance()) hud->EnableVoucher(false);
}

}  // namespace Tolvane
