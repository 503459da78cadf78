/*
 * Turns things that happen in the world into tutorial progress. A contact travels from the
 * listener on the touched object, as a tag, to the collider trigger, which asks the manager to
 * start or complete its stage. The distance and event triggers know nothing of stages: they raise
 * their own signal or action, and whoever subscribed decides what follows. A pressed button is
 * instead written to the tutorial's save under its ID.
 */
#include "game/tutorial/TutorialTriggers.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSave.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

// Length of the ray cast from the camera for a press; a collider farther away than this does not
// count as pressed.
constexpr float kTapReach = 1000;

}  // namespace

void CollisionListener::OnTriggerEnter(engine::Collider& other) { OnTriggerEnterAction.Emit(other.GetObject().Tag()); }
ENGINE_REGISTER(CollisionListener);

void TutorialColliderTrigger::Describe(engine::Fields<TutorialColliderTrigger>& fields) {
  ENGINE_FIELDS(fields, CollisionTag, IsTrigger, Collider2D, YourCollider, YourCollider2D);
}

// The volume needs no body of its own here: the engine reports a trigger's contacts whatever moves.
void TutorialColliderTrigger::Initialize(int tutorialIndex, int stageIndex, bool startTheStage) {
  // `Collider2D` alone decides which field is read. If it is set and `YourCollider2D` is empty,
  // `YourCollider` is not tried in its place and nothing is armed.
  engine::Object* host = Collider2D ? YourCollider2D.Get() : YourCollider ? &YourCollider->GetObject() : nullptr;
  if (!host) return;
  // One listener serves every trigger that watches the same object, so an existing one is reused.
  auto* listener = host->Get<CollisionListener>();
  if (!listener) listener = &host->Add<CollisionListener>();
  if (YourCollider && !Collider2D) YourCollider->SetTrigger(IsTrigger);
  StringAction& heard = Collider2D ? (IsTrigger ? listener->OnTriggerEnter2DAction : listener->OnCollisionEnter2DAction)
                                   : (IsTrigger ? listener->OnTriggerEnterAction : listener->OnCollisionEnterAction);
  // The indices are captured by value, and the manager is looked up at the moment of contact, so a
  // touch that comes when there is no manager is ignored.
  heard.Add(*this, [this, tutorialIndex, stageIndex, startTheStage](const std::string& tag) {
    if (tag != CollisionTag) return;
    const auto manager = TutorialManager::Instance();
    if (!manager) return;
    if (startTheStage) {
      manager->StageStarted(tutorialIndex, stageIndex);
    } else {
      manager->StageCompleted(tutorialIndex, stageIndex);
    }
  });
}

void TutorialDistanceTrigger::Describe(engine::Fields<TutorialDistanceTrigger>& fields) {
  ENGINE_FIELDS(fields, A, B, MinDistance);
}

void TutorialDistanceTrigger::CheckDistance() {
  if (_isCompleted || !A || !B) return;
  // The distance must be strictly smaller: with `MinDistance` at 1, things exactly 1 apart still
  // wait, and 0.99 fires.
  if (engine::Distance(A->Position(), B->Position()) >= MinDistance) return;
  OnApproached.Emit();
  _isCompleted = true;
  if (const auto manager = TutorialManager::Instance()) manager->OnUpdate.Remove(*this);
}

void TutorialEventTrigger::Describe(engine::Fields<TutorialEventTrigger>& fields) {
  fields.Add<&TutorialEventTrigger::eventType>("EventType");
  ENGINE_FIELDS(fields, MyStandardEvent);
  fields.Operation<&TutorialEventTrigger::CallMyEvent>("CallMyEvent");
}
ENGINE_REGISTER(TutorialEventTrigger);

void TutorialEventTrigger::OnWake() {
  // An unset type becomes a manual one, so the event is then raised by a call to `CallMyEvent` and
  // by none of the object's own callbacks.
  if (eventType == EventType::None) eventType = EventType::ManualCall;
}

void TutorialEventTrigger::OnEnable() {
  if (eventType == EventType::OnEnable) CallMyEvent();
}

void TutorialEventTrigger::OnDisable() {
  if (eventType == EventType::OnDisable) CallMyEvent();
}

void TutorialEventTrigger::OnDestroy() {
  if (eventType == EventType::OnDestroy) CallMyEvent();
}

void TutorialEventTrigger::OnUpdate() {
  if (eventType != EventType::OnClick || !GetObject().Get<engine::Collider>()) return;
  if (engine::Input::Instance().PointerDown() && IsPressedOn()) CallMyEvent();
}

// A press that the interface leaves to the world, and whose ray meets this object's collider first.
bool TutorialEventTrigger::IsPressedOn() const {
  const engine::Vec2 finger = engine::Input::Instance().PointerPosition();
  const engine::Camera* camera = engine::Camera::Main();
  // Anything of the interface under the finger takes the press, so a button drawn over the object
  // does not trigger it as well.
  if (!camera || !ui::Raycast(finger).empty()) return false;
  const engine::Ray ray = camera->ScreenRay(finger);
  const auto hit = engine::Physics::Instance().Raycast(ray.origin, ray.direction, kTapReach);
  return hit && &hit->collider->GetObject() == &GetObject();
}

void ButtonClickedIdentify::Describe(engine::Fields<ButtonClickedIdentify>& fields) {
  ENGINE_FIELDS(fields, ID);
  fields.Operation<&ButtonClickedIdentify::OnClick>("OnClick");
}
ENGINE_REGISTER(ButtonClickedIdentify);

void ButtonClickedIdentify::OnWake() { button = GetObject().Get<ui::Button>(); }

// The button is looked up once, on waking, and listened to between enabling and disabling. Without
// a button the component stays idle, though content can still call `OnClick`.
void ButtonClickedIdentify::OnEnable() {
  if (button) listening = button->onClick.Add(*this, &ButtonClickedIdentify::OnClick);
}

void ButtonClickedIdentify::OnDisable() { listening.Cancel(); }

// An ID of `shop` is stored as `qy_savedClicked_idx_shop`; two buttons with the same ID share one
// record.
void ButtonClickedIdentify::OnClick() const { TutorialSave::SetInt("qy_savedClicked_idx_" + ID, 1); }

}  // namespace Quenby::TUTORIAL_SYSTEM
