#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class VirtualCamera;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// Stands beside the player's camera, and keeps the joystick off while another one is live.
class JoystickWithCameraFocus final : public engine::Component {
 private:
  void OnWake() override;
  void OnUpdate() override;

  engine::Ref<engine::VirtualCamera> playerCamera;
};

// Holds the player's arms out while there is anything in them.
class PlayerAnimation final : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerAnimation>& fields);

 private:
  void OnUpdate() override;

  engine::Ref<HumanoidAnimationManager> humanoidAnimationManager;
  engine::Ref<InventoryManager> inventoryManager;
};

// Says over the player's head what his hands hold, which the stack in them cannot say once a rack, a shelf or his own
// head stands before it: the icon of the newest kind and how many there are, or that no more will fit. Where it would
// hide what is written on a pad or lock near him, such as the plate, price and name of the pad that he stands on or
// works before, or stand under the buttons round the screen, it glides to the first of its other places beside him
// where neither happens, or else to the one where least is hidden. While a rack has goods for him that his full hands
// cannot take, it says over the plate what he must do with what he holds first.
class CarriedBadge final : public engine::Component {
 public:
  static void Describe(engine::Fields<CarriedBadge>& fields);

  // Told each frame by a rack that holds its goods back from him because his hands are full.
  void HeldBackByFullHands();

 private:
  void OnLateUpdate() override;
  void Place();
  void SayWhatComesFirst();

  engine::Ref<InventoryManager> inventoryManager;
  engine::Ref<engine::Object> badge;
  engine::Ref<ui::Image> icon;
  engine::Ref<ui::Text> count;
  // The words in place of the count while the hands are full.
  std::string fullKey;
  // The words that a rack which cannot give him its goods shows over the plate: what he must do with what he holds
  // before any rack will fill his hands again, which for goods is to put them on their shelf and for rubbish to bin it.
  engine::Ref<engine::Object> handsFull;
  engine::Ref<ui::Text> handsFullWords;
  std::string goodsFirstKey;
  std::string rubbishFirstKey;
  float punch = 0.25f;
  // In metres across the screen and up from his feet, in the order in which they are taken.
  std::vector<engine::Vec2> places{{0, 2.35f}};
  // Metres round him within which what is written on the floor is left to be read.
  float reach = 4;
  float glideSeconds = 0.2f;

  tween::Tween nudge;
  std::optional<engine::Vec2> shownPlace;
  engine::Ref<PickableDefinition> shownKind;
  int shownCount = 0;
  bool shownFull = false;
  int heldBackFrame = -2;
};

class PlayerInventoryHelper final : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerInventoryHelper>& fields);

  bool isContainGarbage() const;

  engine::Ref<PickableDefinition> GarbageDefinition;
};

}  // namespace Tolvane
