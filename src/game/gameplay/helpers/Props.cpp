/*
 * Small components for scene objects: a door that counts the bodies in its trigger, two that turn
 * towards the camera at each update, and two that are only registered.
 */
#include "game/gameplay/helpers/Props.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/actors/HumanoidAnimationManager.h"
#include "game/gameplay/inventory/IInteractor.h"

namespace Tolvane {
namespace {

// Humanoids pass by their animation manager alone; other bodies need an interactor of the patrol
// or thief kind. A body with neither counts as None and is ignored.
bool OpensDoors(const engine::Object& body) {
  if (body.Get<HumanoidAnimationManager>()) return true;
  const auto* actor = body.Get<IInteractor>();
  const InteractorType kind = actor ? actor->CanInteractorType() : InteractorType::None;
  return kind == InteractorType::Patrol || kind == InteractorType::Thief;
}

}  // namespace

void Door::Describe(engine::Fields<Door>& fields) { ENGINE_FIELDS(fields, _animator); }
ENGINE_REGISTER(Door);

// Entering and leaving go through the same test, so the count returns to 0. With two inside, one
// leaving makes it 1 and the door stays open.
void Door::Count(const engine::Collider& body, int change) {
  if (!OpensDoors(body.GetObject())) return;
  enterNumber += change;
  _animator->SetBool("Open", enterNumber > 0);
}

ENGINE_REGISTER(LookAtCamera);

void LookAtCamera::OnUpdate() {
  // Without a main camera the object keeps its last rotation.
  if (const auto camera = engine::Camera::Main()) GetObject().LookAt(camera->GetObject().Position());
}

ENGINE_REGISTER(ParallelToCamera);

void ParallelToCamera::OnUpdate() {
  const auto camera = engine::Camera::Main();
  if (camera) GetObject().SetRotation(engine::LookRotation(-camera->GetObject().Forward()));
}

void DisplayHelper::Describe(engine::Fields<DisplayHelper>& fields) { ENGINE_FIELDS(fields, stop); }
ENGINE_REGISTER(DisplayHelper);
ENGINE_REGISTER(MoneyVariableMonitorHelper);

}  // namespace Tolvane
