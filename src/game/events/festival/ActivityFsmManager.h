#pragma once

#include <limits>

#include "engine/core/Signal.h"
#include "game/events/ActivityModeData.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// The life of a festival: coming, running, entered, over with its prizes waiting, and cleared again. The state is kept
// in the account's record, so a festival goes on across restarts, and a record that is replaced (a cloud load, a
// deleted account) brings its own festival with it.
class ActivityFsmManager final : public Ovra::Util::DontDestroySingleton<ActivityFsmManager> {
 public:
  using ActivityStates = Tolvane::ActivityStates;
  enum class Events { InPeriod = 0, OutPeriod = 1, Claimed = 2, EnterActivityScene = 3, AfterEndTime = 4 };

  static void Describe(engine::Fields<ActivityFsmManager>& fields);

  // From Start, freezes the running window and its store into the save. Ignored in any other state. The machine first
  // catches up with the clock, which may have moved since the last frame.
  void EnterActivityScene();
  // From Claim, once every prize was granted: the festival store's save is deleted.
  void RewardClaimed() { Fire(Events::Claimed); }
  ActivityStates GetCurrentState() const { return current; }

  // The listener hears each new state once it is saved, and dies with its owner.
  template <class Owner, class Call>
  void RegisterOnStateChangeEvent(Owner& owner, Call call) {
    OnStateChangedEvents.Add(owner, std::move(call));
  }
  void UnregisterOnStateChangeEvent(const engine::Tracked& owner) { OnStateChangedEvents.Remove(owner); }

  // The least game time between two window refreshes that nothing forces.
  float updateInterval = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;

  // Picks the machine up again from the state in the account's record.
  void Resume();
  void FollowPeriod();
  void Fire(Events trigger);
  void Enter(ActivityStates state);
  void Tick();
  void FreezeFestival() const;
  void RefreshWindow(bool force);

  engine::Signal<ActivityStates> OnStateChangedEvents;
  ActivityStates current = ActivityStates::Init;
  bool isRunning = false;
  float lastUpdateTime = std::numeric_limits<float>::lowest();
};

}  // namespace Tolvane
