#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;

// Steps routines and timers once a frame, in the order in which they were started. Components reach it through their
// own StartRoutine, After and Every; any other Tracked owner calls it directly.
class Scheduler {
 public:
  static Scheduler& Instance();

  // Runs the first step at once. With `whileActive`, the routine also ends when that object is deactivated.
  Task Start(const Tracked& owner, Routine routine, Object* whileActive = nullptr);
  Task After(const Tracked& owner, float seconds, std::function<void()> call);
  Task Every(const Tracked& owner, float firstDelay, float period, std::function<void()> call);

  void StopRoutines(const Tracked& owner) { StopAll(owner, false); }
  void CancelTimers(const Tracked& owner) { StopAll(owner, true); }

 private:
  friend class World;

  Task Launch(const Tracked& owner, Routine routine, Object* whileActive, bool isTimer);
  void StopAll(const Tracked& owner, bool timers);
  static void Resume(detail::TaskState& task);

  void RunDue(bool endOfFrame, bool held);
  void DropEnded();

  std::vector<std::shared_ptr<detail::TaskState>> tasks;
};

}  // namespace engine
