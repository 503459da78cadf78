/*
 * Animates curtains, attendants and props around a couch's seats. The base class finds the couch,
 * subscribes to its arrivals and departures and passes on those of its own seat; the subclasses
 * turn them into tweens, an animator flag or switched objects. OnAttached runs once, after the
 * couch is found, to set or record the starting state.
 */
#include "game/store/facilities/SeatPresenters.h"

#include "engine/animation/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/store/facilities/Couch.h"
#include "game/util/ComponentUtils.h"

namespace Tolvane {
namespace {

constexpr float kCurtainSeconds = 0.2f;
constexpr float kPropSeconds = 1;

void SetComponentActive(engine::Component& component, bool on) {
  // A body is not disabled but made kinematic when off, so it stays in place as a component while
  // forces no longer move it.
  if (auto* body = dynamic_cast<engine::Body*>(&component)) {
    body->kinematic = !on;
  } else {
    component.SetEnabled(on);
  }
}

}  // namespace

ENGINE_REGISTER(CouchCurtainAnim);
ENGINE_REGISTER(CouchEmployeeAnim);
ENGINE_REGISTER(CouchObjectAnim);
ENGINE_REGISTER(VipAnimHelper);

void SeatPresenter::Describe(engine::Fields<SeatPresenter>& fields) { ENGINE_FIELDS(fields, index); }

void SeatPresenter::OnStart() {
  couch = ComponentUtils::GetComponentInParentHierarchy<Couch>(GetObject());
  // Without a couch above it the presenter subscribes to nothing and skips OnAttached, so it stays
  // idle.
  if (!couch) return;
  couch->OnCustomerEnter.Add(*this, [this](int seat) {
    // The couch reports the seat's number with the signal, and presenters of its other seats hear
    // it too; without this test they would all react.
    if (seat == index) OnGuestArrives();
  });
  couch->OnCustomerBeginLeave.Add(*this, [this](int seat) {
    if (seat == index) OnGuestGetsUp();
  });
  OnAttached();
}

void CouchCurtainAnim::Describe(engine::Fields<CouchCurtainAnim>& fields) {
  fields.Inherit<SeatPresenter>();
  ENGINE_FIELDS(fields, closeScale);
}

// The authored scale is taken as the open one. It has to be read before the first Draw changes it.
void CouchCurtainAnim::OnAttached() { openScale = GetObject().LocalScale(); }

void CouchCurtainAnim::Draw(engine::Vec3 from, engine::Vec3 to) {
  // Ends a movement that is still running, as two tweens would otherwise pull at the same scale.
  // The curtain then starts from the full open or closed scale, even if it was halfway.
  tween::Kill(GetObject());
  GetObject().SetLocalScale(from);
  tween::Scale(GetObject(), to, kCurtainSeconds);
}

void CouchEmployeeAnim::Describe(engine::Fields<CouchEmployeeAnim>& fields) {
  fields.Inherit<SeatPresenter>();
  ENGINE_FIELDS(fields, animator, _interactionName, beginServiceDelay, endServiceDelay);
}

// Asks the couch for the present state, since a guest who sat down before this start sends no
// further arrival.
void CouchEmployeeAnim::OnAttached() { SetServing(couch->IsServingCustomer(index)); }

void CouchEmployeeAnim::OnGuestArrives() {
  After(beginServiceDelay, [this] { SetServing(true); });
}

void CouchEmployeeAnim::OnGuestGetsUp() {
  After(endServiceDelay, [this] { SetServing(false); });
}

void CouchEmployeeAnim::SetServing(bool serving) { animator->SetBool(_interactionName, serving); }

void CouchObjectAnim::Describe(engine::Fields<CouchObjectAnim>& fields) {
  fields.Inherit<SeatPresenter>();
  ENGINE_FIELDS(fields, OnEnterDelay, OnCustomerEnterlocalPosition, OnCustomerEnterlocalRotation, OnLeaveDelay,
                OnCustomerLeavelocalPosition, OnCustomerLeavelocalRotation);
}

void CouchObjectAnim::OnGuestArrives() {
  // Starts from the place for an empty seat even if the prop was elsewhere, so each arrival plays
  // the same movement.
  Place(OnCustomerLeavelocalPosition, OnCustomerLeavelocalRotation);
  Glide(OnCustomerEnterlocalPosition, OnCustomerEnterlocalRotation, OnEnterDelay);
}

void CouchObjectAnim::OnGuestGetsUp() {
  Place(OnCustomerEnterlocalPosition, OnCustomerEnterlocalRotation);
  Glide(OnCustomerLeavelocalPosition, OnCustomerLeavelocalRotation, OnLeaveDelay);
}

void CouchObjectAnim::Place(engine::Vec3 position, engine::Vec3 euler) {
  // Stops earlier glides first, including one still waiting out its delay, which would otherwise
  // carry the prop off again.
  tween::Kill(GetObject());
  GetObject().SetLocalPosition(position);
  GetObject().SetLocalEuler(euler);
}

void CouchObjectAnim::Glide(engine::Vec3 position, engine::Vec3 euler, float delay) {
  // Position and turn are separate tweens with the same delay and length, so they run together:
  // with a delay of 0.5 both end after 1.5 seconds.
  tween::MoveLocal(GetObject(), position, kPropSeconds).Delay(delay);
  tween::RotateLocal(GetObject(), euler, kPropSeconds).Delay(delay);
}

void VipAnimHelper::Part::Describe(engine::Fields<Part>& fields) { ENGINE_FIELDS(fields, on, component); }

engine::Component* VipAnimHelper::Part::Find() const {
  for (const auto& candidate : on->Components()) {
    // Compares the exact type name, so a base class's name does not match. The first match wins,
    // and null means that there is none.
    if (candidate->GetType().name == component) return candidate.get();
  }
  return nullptr;
}

void VipAnimHelper::Describe(engine::Fields<VipAnimHelper>& fields) {
  fields.Inherit<SeatPresenter>();
  ENGINE_FIELDS(fields, onEnterActiveComponents, onLeaveActiveComponents, onEnterActiveObjects, onLeaveActiveObjects);
}

void VipAnimHelper::Validate() const {
  // A null from Find counts as false here. Show relies on this check, as it dereferences what Find
  // returns without testing it.
  if (!std::ranges::all_of(onEnterActiveComponents, &Part::Find) ||
      !std::ranges::all_of(onLeaveActiveComponents, &Part::Find)) {
    throw engine::ContentError("expected each component to be on the object named with it");
  }
}

// The lists for leaving get the opposite of those for entering. OnAttached calls this with false,
// so the seat starts out as empty whatever the scene had switched on.
void VipAnimHelper::Show(bool taken) {
  for (const auto& object : onLeaveActiveObjects) object->SetActive(!taken);
  for (const auto& object : onEnterActiveObjects) object->SetActive(taken);
  for (const Part& part : onEnterActiveComponents) SetComponentActive(*part.Find(), taken);
  for (const Part& part : onLeaveActiveComponents) SetComponentActive(*part.Find(), !taken);
}

}  // namespace Tolvane
