#include "game/gameplay/actors/PlayerHelpers.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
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

void CarriedBadge::Describe(engine::Fields<CarriedBadge>& fields) {
  ENGINE_FIELDS(fields, inventoryManager, badge, icon, count, fullKey, punch);
}
ENGINE_REGISTER(CarriedBadge);

void CarriedBadge::OnLateUpdate() {
  const Brimwork::PickableList& held = inventoryManager->GetInventoryBase(true).GetPickables();
  const int carried = inventoryManager->GetAllVisiblePickableCount();
  badge->SetActive(carried > 0 && held.back());
  if (!badge->ActiveSelf()) {
    shownCount = 0;
    return;
  }
  PickableDefinition& kind = held.back()->Definition();
  const bool full = inventoryManager->IsFull();
  if (shownKind.Get() == &kind && carried == shownCount && full == shownFull) return;
  if (shownKind.Get() != &kind) {
    icon->SetSprite(kind.Sprite);
    icon->GetObject().SetActive(kind.HasSprite);
  }
  if (full) {
    count->SetKey(fullKey);
  } else {
    count->SetText(std::to_string(carried));
  }
  // Each change gives it a nudge, from its resting size.
  nudge.Complete();
  if (shownCount > 0) nudge = tween::PunchScale(*badge, engine::Vec3(punch), 0.3f, 6, 0.5f);
  shownKind = &kind;
  shownCount = carried;
  shownFull = full;
}

void PlayerInventoryHelper::Describe(engine::Fields<PlayerInventoryHelper>& fields) {
  ENGINE_FIELDS(fields, GarbageDefinition);
}
ENGINE_REGISTER(PlayerInventoryHelper);

bool PlayerInventoryHelper::isContainGarbage() const {
  return GetObject().Require<InventoryManager>().HasThisTypePickable(*GarbageDefinition);
}

}  // namespace Tolvane
