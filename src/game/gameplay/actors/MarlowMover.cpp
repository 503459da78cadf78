/*
 * Walks and turns the player from joystick events. Steer stores a ground vector and a look
 * direction, OnFixedStep gives the body its velocity from the first, and OnUpdate turns the object
 * to the second. The vector stays until the next event, so he walks on until a zero stick value
 * arrives.
 */
#include "game/gameplay/actors/MarlowMover.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/actors/InputChannel.h"
#include "game/gameplay/actors/PlayerBonuses.h"

namespace Tolvane::Brimwork {
namespace {

// Squares of speeds.
constexpr float kStillBelow = 0.2f;
// A look direction no longer than 0.1 leaves the rotation as it is.
constexpr float kFacesAbove = 0.01f;

}  // namespace

void ActorMovementData::Describe(engine::Fields<ActorMovementData>& fields) {
  ENGINE_FIELDS(fields, SideMoveSpeed, ForwardMoveSpeed);
}

void MarlowMover::Describe(engine::Fields<MarlowMover>& fields) {
  ENGINE_FIELDS(fields, speed, limitYSensitivity, maxUpVelocityY, minDownVelocityY, _rbd, actorMovementData,
                _humanoidAnimationManager, inputChannel, mainCamera, playerTrail);
}
ENGINE_REGISTER(MarlowMover);

void MarlowMover::Validate() const {
  if (!_rbd || !actorMovementData || !inputChannel) {
    throw engine::ContentError("the mover needs _rbd, actorMovementData and inputChannel");
  }
}

void MarlowMover::OnEnable() {
  inputChannel->JoystickUpdate.Add(*this, &MarlowMover::Steer);
  // The speeds are copied here, so a change to the asset shows only after the next enabling.
  forwardSpeed = actorMovementData->ForwardMoveSpeed;
  sideSpeed = actorMovementData->SideMoveSpeed;
}

void MarlowMover::OnDisable() { inputChannel->JoystickUpdate.Remove(*this); }

// Judged by the steering vector before the factor speed, not by the body's velocity, so being
// pushed does not count as moving.
bool MarlowMover::IsNotMoving() const { return engine::SquaredLength(_currentInputVector) < kStillBelow; }

void MarlowMover::Steer(engine::Vec2 stick) {
  const engine::Vec2 heading = engine::Normalized(stick);
  const bool walking = heading != engine::Vec2(0);
  _currentInputVector = engine::Vec3(heading.x * sideSpeed, 0, heading.y * forwardSpeed);
  // Scales the vector and copies it to lookDir. At rest lookDir is left alone, so he keeps facing
  // the way he last walked.
  if (walking) lookDir = _currentInputVector *= PlayerBonuses::MoveMultiplier();
  if (_humanoidAnimationManager) _humanoidAnimationManager->PlayMove(walking ? 1 : 0);
}

void MarlowMover::OnFixedStep() {
  float rise = _rbd->velocity.y;
  // With the default limits a rise of 3 becomes 0.1, a fall of -2 becomes -10, and -15 stays;
  // anything within 0.1 of zero passes unchanged.
  if (rise > limitYSensitivity) rise = std::min(rise, maxUpVelocityY);
  if (rise < -limitYSensitivity) rise = std::min(rise, minDownVelocityY);
  _rbd->velocity = speed * _currentInputVector + engine::kUp * rise;
}

void MarlowMover::OnUpdate() {
  if (engine::SquaredLength(lookDir) > kFacesAbove) GetObject().SetRotation(engine::LookRotation(lookDir));
  if (playerTrail) playerTrail->SetActive(Account().HasPurchasePermanentParticleEffect());
}

engine::Vec3 MarlowMover::AdjustInputToCamera(engine::Vec2 input) const {
  if (!mainCamera) return {input, 0};
  const engine::Object& eye = mainCamera->GetObject();
  // Flattened before normalizing, so the camera's tilt does not shorten the forward part. The
  // ground's z is returned in y.
  const engine::Vec3 ground = input.y * engine::Normalized(engine::Flat(eye.Forward())) +
                              input.x * engine::Normalized(engine::Flat(eye.Right()));
  return {ground.x, ground.z, 0};
}

}  // namespace Tolvane::Brimwork
