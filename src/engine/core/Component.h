#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Collider;
class Object;

// One behaviour of an object. A component overrides the hooks that it needs; those it leaves alone cost nothing.
class Component : public Tracked {
 public:
  // Types with a lower order wake, start and update first. A subclass may declare its own.
  static constexpr int kOrder = 0;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *hostObject; }
  const TypeInfo& GetType() const { return *typeInfo; }
  // "House/Door (SwingDoor)", for logs.
  std::string ToString() const;

  bool Enabled() const { return Has(kEnabled); }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool ActiveAndEnabled() const { return Has(kRunning); }

  // Removes this component at the end of the frame.
  void Destroy();

  // Ends when the object is deactivated, and does not start on an inactive one. Disabling the component leaves it on.
  Task StartRoutine(Routine routine);
  // Ends only when this component is destroyed.
  Task StartLastingRoutine(Routine routine);
  void StopRoutines();

  // Calls in game time, which go on while the object is inactive.
  Task After(float seconds, std::function<void()> call);
  Task Every(float firstDelay, float period, std::function<void()> call);
  void CancelTimers();

  // Whether updates, routines and timers go on while the world is held.
  virtual bool RunsWhileHeld() const { return false; }

 private:
  friend class Blueprint;
  friend class HookList;
  friend class Object;
  friend class World;

  // Runs when content is loaded, before anything wakes. What it throws refuses the file.
  virtual void Validate() const {}

  // Once, when the object is first active, whether or not the component is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, before the first step or update.
  virtual void OnStart() {}
  virtual void OnFixedStep() { Set(kWantsFixedStep, false); }
  virtual void OnUpdate() { Set(kWantsUpdate, false); }
  virtual void OnLateUpdate() { Set(kWantsLateUpdate, false); }
  virtual void OnDisable() {}
  // Only for a component that woke. References still hold while the destroy hooks of a frame run.
  virtual void OnDestroy() {}

  // These reach every component of an active object that has woken, enabled or not.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // These reach every component on the collider's object that has woken, enabled or not.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  enum Flag : std::uint16_t {
    kEnabled = 1 << 0,
    kAwake = 1 << 1,
    kRunning = 1 << 2,
    kStarted = 1 << 3,
    kDestroyed = 1 << 4,
    kWantsFixedStep = 1 << 5,
    kWantsUpdate = 1 << 6,
    kWantsLateUpdate = 1 << 7,
    kListedForFixedStep = 1 << 8,
    kListedForUpdate = 1 << 9,
    kListedForLateUpdate = 1 << 10,
  };

  bool Has(Flag flag) const { return lifecycleFlags & flag; }
  void Set(Flag flag, bool on) { lifecycleFlags = on ? lifecycleFlags | flag : lifecycleFlags & ~flag; }

  void WakeIfActive();
  // Sends the enable or disable that the flags call for.
  void Reconcile();

  Object* hostObject = nullptr;
  const TypeInfo* typeInfo = nullptr;
  std::uint16_t lifecycleFlags = kEnabled | kWantsFixedStep | kWantsUpdate | kWantsLateUpdate;
};

}  // namespace engine
