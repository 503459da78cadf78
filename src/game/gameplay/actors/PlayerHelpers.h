#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class VirtualCamera;
}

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

class PlayerInventoryHelper final : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerInventoryHelper>& fields);

  bool isContainGarbage() const;

  engine::Ref<PickableDefinition> GarbageDefinition;
};

}  // namespace Tolvane
