#pragma once

#include <string>

#include "engine/core/Component.h"

namespace ui {
class Image;
class Rect;
}  // namespace ui

// Small parts that shop screens and the HUD share.
namespace Tolvane {

// Shows its object only before advert removal is bought, or, with the flag set, only after.
class SetActiveByPurchasedRemoveAD final : public engine::Component {
 public:
  static void Describe(engine::Fields<SetActiveByPurchasedRemoveAD>& fields);

 private:
  void OnEnable() override;
  void Check();

  bool activeIfPurchasedRemoveAD = false;
  engine::Task checking;
};

// The marker of an upgrade that an offer brings: it goes once the player owns that upgrade.
class ShopItemIconActive final : public engine::Component {
 public:
  static void Describe(engine::Fields<ShopItemIconActive>& fields);

 private:
  void OnEnable() override;
  void Check();

  std::string shopItemId;
  bool CheckPurchaseRemoveAD = false;
  bool CheckPurchaseIncreaseSpeed = false;
  bool CheckPurchaseIncreaseCapacity = false;
  std::string looked;  // the id of the entry found, since entries are looked up again after a reload
  engine::Task checking;
};

// Gives an image the current store's money, as drawn in one of the shop's three sizes.
class AutoSetSpriteUsingStoreIndex final : public engine::Component {
 public:
  static void Describe(engine::Fields<AutoSetSpriteUsingStoreIndex>& fields);

 private:
  void OnStart() override;
  void OnEnable() override;
  void SetSprite();

  engine::Ref<ui::Image> image;
  int useList = 1;
  bool started = false;
};

// Turns a spinner.
class SimpleUIObjectRotating final : public engine::Component {
 public:
  static void Describe(engine::Fields<SimpleUIObjectRotating>& fields);

 private:
  void OnUpdate() override;

  engine::Ref<ui::Rect> rect;
  float speed = -240;  // degrees a second
};

}  // namespace Tolvane
