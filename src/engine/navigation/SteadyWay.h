#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The way to a target that someone steering by hand is shown, held steady while he walks it. He steers by eye: he
// rounds corners wide, stops and turns, and a way planned afresh from each spot that he passes goes round the other
// side of a wall or a cupboard every time that he crosses the middle between the two. So the way keeps to the side that
// it took until the other is clearly shorter, and it leads toward a spot a stride along itself, so that a kink of the
// floor's edge underfoot or a corner just rounded does not swing it round.
class SteadyWay {
 public:
  struct Ahead {
    Vec3 point;
    // Whether the way turns before it gets to the target.
    bool bends = false;
  };
  // Asked again from the same spot to the same target over the same floor, it answers as before without looking.
  Ahead From(Vec3 from, Vec3 to);
  // A new target, or a new walk, starts with a fresh choice.
  void Forget() {
    corners.clear();
    last.reset();
  }

 private:
  struct Answer {
    Vec3 from;
    Vec3 to;
    int floor;
    Ahead ahead;
  };

  Ahead Look(Vec3 from, Vec3 to);
  std::vector<Vec3> KeptFrom(Vec3 from);

  // What is still ahead of the way taken, its end included.
  std::vector<Vec3> corners;
  // The last answer, while looking again would give it unchanged.
  std::optional<Answer> last;
};

}  // namespace engine
