#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/gameplay/Brimwork.h"

namespace engine {
class NavAgent;
}

namespace Tolvane::Brimwork::Workers {

// The work that cleaners and clean bots share: from one dirty seat to the next while there is room in their hands, then
// to the bin, and home when all is clean.
class CleaningRound {
 public:
  enum class State { Idle = 0, Collect = 1, Throw = 2, Wait = 3 };

  struct Setup {
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<InventoryManager> hands;
    float arriveDistance = 0;
    engine::Vec3 idlePoint;
    engine::Vec3 binPoint;
    // Null when there is nothing to fetch.
    std::function<GarbageSpawner*()> findGarbage;
  };

  CleaningRound() = default;
  explicit CleaningRound(Setup setup) : setup(std::move(setup)) {}

  void Update();
  void SearchNextPoint();

  State GetState() const { return state; }
  bool IsWalking() const { return state != State::Wait && !(state == State::Idle && HasArrived()); }

 private:
  void Wait();
  void GoTo(engine::Vec3 target, State newState);
  bool HasArrived() const;
  bool IsGarbageStillThere() const;

  Setup setup;
  State state = State::Idle;
  // Otherwise a wait is for the bin.
  bool isWaitCollect = false;
  engine::Ref<GarbageSpawner> _garbageSpawner;
  engine::Vec3 _targetPos;
};

}  // namespace Tolvane::Brimwork::Workers
