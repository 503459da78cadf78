#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace ui {
class Button;
class Group;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

class OfflineRewardCanvasPatrolPart;
class PackPanelCanvas;
struct ShopItem;

// Welcomes the player back with what the store earned meanwhile: as it is, doubled by an advert or tripled by diamonds.
class OfflineRewardCollectPanel final : public engine::Component {
 public:
  static void Describe(engine::Fields<OfflineRewardCollectPanel>& fields);
  // False while the live store's popup is on screen.
  static bool EnableJoystick();

  void Init();
  // Tells whether enough minutes had gathered to show it.
  bool CheckAndShow();
  void OnApplicationReFocus();
  // Comes back after stepping aside, unless the money has been collected.
  void ReShow();
  void ReShowByShop();
  void OnClickClose();

  // Money is on offer, also while the popup has stepped aside for a purchase.
  bool IsOpen() const { return _isOpen; }
  bool IsCollectOfflineMoneyDone() const { return !_isOpen; }
  bool AwaitsChoice() const;
  engine::Vec3 MoneyPos() const;

 private:
  void OnCLickDoubleByAd();
  void OnCLickTripleByDiamond();
  void OnPurchase(const ShopItem& item);
  void StepAsideForGuardOffer();
  engine::Routine ReShowAfterGuardOffer(const PackPanelCanvas& packs);

  void Offer();
  void Collect(float multiple, const std::string& eventName, int icons);
  void Close();
  void Hide();

  int Diamond_price = 5;
  float ShowInterval = 10;  // minutes
  engine::Color EnoughDiamondColor;
  engine::Color NotEnoughDiamondColor;
  engine::Ref<ui::Image> Img_BigMoneyIcon;
  engine::Ref<ui::Image> Img_SmallMoneyIcon;
  engine::Ref<ui::Image> Img_DiamondIcon;
  engine::Ref<ui::Text> Text_StoreOfflineMoney;
  engine::Ref<ui::Text> Text_DiamondPrice;
  engine::Ref<ui::Button> Btn_DoubleByAd;
  engine::Ref<ui::Button> Btn_TripleByDiamond;
  engine::Ref<ui::Button> Btn_Close;
  engine::Ref<ui::Group> canvasGroup;
  engine::Ref<OfflineRewardCanvasPatrolPart> offlineRewardCanvasPatrolPart;

  bool _isOpen = false;
  bool _isInit = false;
  engine::Subscription backFromShop;
  engine::Task backFromOffer;
  engine::Task welcomeInTurn;
};

}  // namespace Tolvane
