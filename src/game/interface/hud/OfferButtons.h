#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

// The parts of the HUD that lead to things for sale.
namespace Tolvane {

class ShopPanel;

// The "+" beside a counter. It shows only while there is a shop window to open.
class AddButtonBase : public engine::Component {
 public:
  static void Describe(engine::Fields<AddButtonBase>& fields);

  void Refresh();
  // The HUD's wish.
  void SetVisible(bool value);
  void OnShopPanelVisibleChanged(bool value);

 protected:
  virtual void OnClick();
  // Found when first needed: the shop window wakes with the store.
  ShopPanel* Shop();

 private:
  void OnStart() override;

  engine::Ref<ui::Button> button;
  engine::Ref<ShopPanel> _shopPanel;
  bool activeByOther = true;
};

// Opens the shop at its diamonds.
class AddGemButton final : public AddButtonBase {
 protected:
  void OnClick() override;
};

// Opens the shop at its cash offers.
class AddMoneyButton final : public AddButtonBase {
 protected:
  void OnClick() override;
};

// The shop's own button, with a red dot while a daily gift waits.
class ShopButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<ShopButton>& fields);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();

  engine::Ref<ui::Button> button;
  engine::Ref<engine::Object> redDot;
  engine::Ref<ShopPanel> _shopPanel;
  engine::Task checking;
};

// Keeps diamonds and all else about the shop out of sight until the first store has come far enough.
class ShopButtonActive final : public engine::Component {
 public:
  static void Describe(engine::Fields<ShopButtonActive>& fields);

 private:
  void OnStart() override;
  void Check();

  std::vector<engine::Ref<engine::Object>> objs;
  engine::Task checking;
};

// Offers the managers of all areas together, while enough of them are still to be hired.
class AllAreaManagerButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<AllAreaManagerButton>& fields);

  bool IsShowAllAreaManagerButton() const;
  void Refresh();

 private:
  void OnWake() override;
  void OnStart() override;

  engine::Ref<ui::Button> DiscountButton;
  engine::Ref<ui::Text> DiscountStr;
  int minLockManagerCount = 1;
};

// Counts down the pass's discount. The pass popups show and refresh it.
class HotelPassDiscountButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<HotelPassDiscountButton>& fields);

  void Enable(bool isEnable);
  void SetRefreshTime();

 private:
  void OnWake() override { Enable(false); }

  engine::Ref<ui::Text> RefreshTimeStr;
};

}  // namespace Tolvane
