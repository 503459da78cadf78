#include "game/gameplay/actors/PlayerHelpers.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Fields.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/PickableDefinition.h"

namespace Tolvane {

ENGINE_REGISTER(JoystickWithCameraFocus);

void JoystickWithCameraFocus::OnWake() { playerCamera = GetObject().Require<engine::VirtualCamera>(); }

void JoystickWithCameraFocus::OnUpdate() {
  if (engine::Camera::Main()) UIJoystick::Flags().EnableForCameraFocus = playerCamera->IsLive();
}

void PlayerAnimation::Describe(engine::Fields<PlayerAnimation>& fields) {
  ENGINE_FIELDS(fields, humanoidAnimationManager, inventoryManager);
}
ENGINE_REGISTER(PlayerAnimation);

void PlayerAnimation::OnUpdate() { humanoidAnimationManager->PlayHandHold(inventoryManager->HasAnyVisiblePickable()); }

void PlayerInventoryHelper::Describe(engine::Fields<PlayerInventoryHelper>& fields) {
  ENGINE_FIELDS(fields, GarbageDefinition);
}
ENGINE_REGISTER(PlayerInventoryHelper);

bool PlayerInventoryHelper::isContainGarbage() const {
  return GetObject().Require<InventoryManager>().HasThisTypePickable(*GarbageDefinition);
}

}  // namespace Tolvane
