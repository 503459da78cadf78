#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace drive {

// Watches the arrow on the ground for the moment that it turns on a player who follows it: while he walks on, it swings
// round by more than a right angle and soon after swings back, so that he is sent one way round and then the other.
// A way that bends back round the end of a wall swings the arrow round once, and that is no flip.
class ArrowWatch {
 public:
  // Once a frame: where the player stands, and where the arrow points while it shows.
  void See(double seconds, engine::Vec3 position, std::optional<engine::Vec3> heading);
  // Where it first flipped, if it did.
  const std::optional<std::string>& Flip() const { return flip; }

 private:
  struct Glance {
    double seconds;
    engine::Vec3 position;
    engine::Vec3 heading;
  };
  // When and where the arrow last swung round, and where it pointed before.
  struct Swing {
    double seconds;
    engine::Vec3 position;
    engine::Vec3 from;
  };

  std::deque<Glance> recent;
  std::optional<Swing> swung;
  std::optional<std::string> flip;
};

}  // namespace drive
