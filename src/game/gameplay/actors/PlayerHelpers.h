#pragma once

#include <string>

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
// head stands before it: the icon of the newest kind and how many there are, or that no more will fit.
class CarriedBadge final : public engine::Component {
 public:
  static void Describe(engine::Fields<CarriedBadge>& fields);

 private:
  void OnLateUpdate() override;

  engine::Ref<InventoryManager> inventoryManager;
  engine::Ref<engine::Object> badge;
  engine::Ref<ui::Image> icon;
  engine::Ref<ui::Text> count;
  // The words in place of the count while the hands are full.
  std::string fullKey;
  float punch = 0.25f;

  tween::Tween nudge;
  engine::Ref<PickableDefinition> shownKind;
  int shownCount = 0;
  bool shownFull = false;
};

class PlayerInventoryHelper final : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerInventoryHelper>& fields);

  bool isContainGarbage() const;

  engine::Ref<PickableDefinition> GarbageDefinition;
};

}  // namespace Tolvane
