#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

class AllAreaManagerButton;
class HotelPassDiscountButton;
struct ShopItem;

// The look that every pack button of the top bar shares.
class PackButtonBase final : public engine::Component {
 public:
  static void Describe(engine::Fields<PackButtonBase>& fields);

  // Shows the pack's picture, and its badge only when it is cheaper than usual.
  void ShowPack(const ShopItem& item) const;

  engine::Ref<ui::Button> button;
  engine::Ref<ui::Image> picture;
  engine::Ref<ui::Text> discountText;
  engine::Ref<engine::Object> discount;
  engine::Ref<ui::Text> LeftTimeText;
};

class StarterPackButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<StarterPackButton>& fields);

  engine::Ref<PackButtonBase> packButtonBase;
};

class UnlockNewAreaPackButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<UnlockNewAreaPackButton>& fields);

  engine::Ref<PackButtonBase> packButtonBase;
};

class DefaultPackButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<DefaultPackButton>& fields);

  engine::Ref<PackButtonBase> packButtonBase;
  std::vector<std::string> shopItemIds;
};

class SequencePackButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<SequencePackButton>& fields);

  std::string shopItemId;
  engine::Ref<PackButtonBase> packButtonBase;
};

// The column of the top bar that shows the packs on offer now. It also moves the shop's pack schedule on, a step a
// second.
class PackButtonManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<PackButtonManager>& fields);

  void Refresh();

  engine::Ref<HotelPassDiscountButton> HotelPassDiscountBtn;
  engine::Ref<Tolvane::AllAreaManagerButton> AllAreaManagerButton;

 private:
  void OnStart() override;

  engine::Ref<engine::Object> allObjectParent;
  engine::Ref<StarterPackButton> starterPackButton;
  engine::Ref<UnlockNewAreaPackButton> unlockNewAreaPackButton;
  std::vector<engine::Ref<SequencePackButton>> sequencePackButtons;
  std::vector<engine::Ref<DefaultPackButton>> defaultPackButton;
  std::vector<ShopItem*> defaultPackShopItems;
  std::vector<ShopItem*> sequencePackShopItems;
};

}  // namespace Tolvane
