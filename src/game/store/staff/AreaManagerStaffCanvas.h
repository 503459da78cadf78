#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/interface/popups/IPopPanel.h"
#include "game/shop/ShopItemManager.h"
#include "game/util/Singleton.h"

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

struct AreaManagerStaffConfig;

// The window in which an area manager is hired, upgraded or hired for a while, or all of a store's managers are
// bought together. It takes its place among the popups, so that what opens later comes over it.
class AreaManagerStaffCanvas final : public Ovra::Util::DontDestroySingleton<AreaManagerStaffCanvas>, public IPopPanel {
 public:
  static void Describe(engine::Fields<AreaManagerStaffCanvas>& fields);

  // The next level's price in diamonds; 0 at the top.
  static int GetDiamondCost(const std::string& areaID);

  void Show(const std::string& areaID);
  void Close() override;
  bool IsShowing() const override;

  int GetSortLayer() const override;
  void SetSortLayer(int layer) override;
  // Shows again what was laid out last.
  void Open() override { ReShow(); }
  bool IsBlock3D() const override { return true; }
  bool GetDisablePlayerMovementWhenOpen() const override { return true; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  void ShowWindow();
  void Init();
  void ShowSingle(const std::string& id);
  void ShowBundle();
  void RefreshUnlockVoucherUI();
  void OnIapBtnClick();
  void OnDiamondBtnClick();
  void OnVoucherUnlockBtnClick();
  void OnTempUnlockByVoucherBtnClick();
  void OnTempUnlockByADBtnClick();
  void OnPurchaseCallBack(const ShopItem& shopItem, ShopItemManager::PurchaseResult purchaseResult);
  void OnSuccess();
  // Back from the shop's diamonds: the same window, its price coloured for the wallet now.
  void ReShow();
  void ShowVoucherMessage(const char* key);
  // A manager at his top level, or one already hired for good, has no use for a voucher or an advert.
  bool CanTakeTimedHire() const;

  float TempUnlockTimeByAD = 5;
  engine::Color EnoughColor = engine::Color::Named("white");
  engine::Color NotEnoughColor = engine::Color::Named("red");
  engine::Ref<ui::Text> Text_Title;
  engine::Ref<ui::Text> Text_ExtraMoney;
  engine::Ref<ui::Text> Text_ExtraCustomer;
  engine::Ref<ui::Text> Text_DiamondCost;
  engine::Ref<ui::Text> Text_IapPrice;
  engine::Ref<ui::Text> Text_Discount;
  engine::Ref<ui::Text> Text_TempUnlock;
  engine::Ref<ui::Text> Text_VoucherNotEnough;
  engine::Ref<ui::Text> Text_UnlockManagerADTime;
  engine::Ref<engine::Object> Obj_AllManagerRoot;
  engine::Ref<engine::Object> obj_SingleManager;
  engine::Ref<engine::Object> Obj_AllManagerNoWakeUp;
  engine::Ref<engine::Object> obj_AutoWakeUp;
  std::vector<engine::Ref<engine::Object>> obj_Upgrade;
  engine::Ref<engine::Object> obj_PriceLoadingIcon;
  engine::Ref<engine::Object> obj_Discount;
  engine::Ref<engine::Object> obj_VoucherNotEnough;
  engine::Ref<engine::Object> obj_VoucherArea;
  engine::Ref<ui::Image> Img_Manager;
  engine::Ref<ui::Image> Img_Money;
  engine::Ref<ui::Button> Button_IapBuy;
  engine::Ref<ui::Button> Button_DiamondBuy;
  engine::Ref<ui::Button> Button_TempUnlockByVoucher;
  engine::Ref<ui::Button> Button_TempUnlockByAD;
  engine::Ref<ui::Button> Button_VoucherBuy;
  engine::Ref<ui::Button> Button_Close;
  engine::Ref<engine::Object> window;

  int _diamondCost = 0;
  ShopItem* _shopItem = nullptr;
  std::string _areaId;
  const AreaManagerStaffConfig* _curAreaManagerStaffConfig = nullptr;
  bool isInit = false;
  engine::Subscription backFromShop;
};

}  // namespace Tolvane
