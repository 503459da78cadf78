#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/inventory/IInteractor.h"

namespace engine {
class Body;
class Camera;
}  // namespace engine

namespace Tolvane::Brimwork {

class ActorMovementData final : public engine::Asset {
 public:
  static void Describe(engine::Fields<ActorMovementData>& fields);

  float SideMoveSpeed = 1;
  float ForwardMoveSpeed = 1;
};

// Moves the player as the joystick says: any deflection is full speed. Others know the player by this component.
class MarlowMover final : public engine::Component, public IInteractor {
 public:
  static void Describe(engine::Fields<MarlowMover>& fields);

  bool IsInteractable() const override { return true; }
  bool IsNotMoving() const override;
  InteractorType CanInteractorType() const override { return InteractorType::Player; }

  // Turns a stick value so that up leads away from the camera.
  engine::Vec3 AdjustInputToCamera(engine::Vec2 input) const;

  float speed = 1;
  float limitYSensitivity = 0.1f;
  float maxUpVelocityY = 0.1f;
  // Any real fall is at least this fast, which keeps the player on the ground.
  float minDownVelocityY = -10;

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedStep() override;
  void OnUpdate() override;
  void Steer(engine::Vec2 stick);

  engine::Ref<engine::Body> _rbd;
  engine::Ref<ActorMovementData> actorMovementData;
  engine::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
  engine::Ref<InputChannel> inputChannel;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Object> playerTrail;

  engine::Vec3 _currentInputVector;
  engine::Vec3 lookDir;
  float forwardSpeed = 0;
  float sideSpeed = 0;
};

}  // namespace Tolvane::Brimwork
