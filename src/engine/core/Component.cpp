/*
 * Drives a component's life from its flags, and hands its routines and timers to the Scheduler
 * with the component as their owner. WakeIfActive and Reconcile compare the flags and the host's
 * state with what was sent before, and call a hook only on a change.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

std::string Component::ToString() const { return hostObject->Path() + " (" + typeInfo->name + ")"; }

void Component::SetEnabled(bool enabled) {
  Set(kEnabled, enabled);
  Reconcile();
}

// Only queues the component, so it can ask for this from inside one of its own hooks.
void Component::Destroy() { World::Instance().doomedComponents.emplace_back(this); }

Task Component::StartRoutine(Routine routine) {
  return Scheduler::Instance().Start(*this, std::move(routine), hostObject);
}

Task Component::StartLastingRoutine(Routine routine) { return Scheduler::Instance().Start(*this, std::move(routine)); }

void Component::StopRoutines() { Scheduler::Instance().StopRoutines(*this); }

Task Component::After(float seconds, std::function<void()> call) {
  return Scheduler::Instance().After(*this, seconds, std::move(call));
}

Task Component::Every(float firstDelay, float period, std::function<void()> call) {
  return Scheduler::Instance().Every(*this, firstDelay, period, std::move(call));
}

void Component::CancelTimers() { Scheduler::Instance().CancelTimers(*this); }

void Component::WakeIfActive() {
  if (Has(kAwake) || Has(kDestroyed) || !hostObject->IsActive()) return;
  // Set before the hook, so that a nested call cannot run OnWake twice.
  Set(kAwake, true);
  Guarded([this] { OnWake(); });
}

void Component::Reconcile() {
  const bool shouldRun = Has(kEnabled) && Has(kAwake) && !Has(kDestroyed) && hostObject->IsActive();
  if (shouldRun == Has(kRunning)) return;
  // Recorded before the hook, so an OnEnable that calls SetEnabled(false) gets its matching
  // OnDisable from the nested call.
  Set(kRunning, shouldRun);
  if (shouldRun) {
    World::Instance().Admit(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Guarded([this] { OnDisable(); });
  }
}

}  // namespace engine
