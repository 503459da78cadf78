#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Quenby::TUTORIAL_SYSTEM {

// The way to a target that the arrow at the player's feet shows him, held steady while he walks it. He steers by eye:
// he rounds corners wide, stops and turns, and a way planned afresh from each spot that he passes goes round the other
// side of a wall or shelf every time that he crosses the middle between the two. So the way keeps to the side that it
// took until the other is clearly shorter, and it leads toward a spot a stride along itself, so that a kink of the
// floor's edge underfoot or a corner just rounded does not swing it round.
class ShownWay {
 public:
  struct Ahead {
    engine::Vec3 point;
    // Whether the way turns before it gets to the target.
    bool bends = false;
  };
  Ahead From(engine::Vec3 from, engine::Vec3 to);
  // A new target, or a new walk, starts with a fresh choice.
  void Forget() { corners.clear(); }

 private:
  std::vector<engine::Vec3> KeptFrom(engine::Vec3 from);

  // What is still ahead of the way taken, its end included.
  std::vector<engine::Vec3> corners;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
