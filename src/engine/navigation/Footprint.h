#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Volume.h"

namespace engine {

// What a solid means to someone walking, seen from above: floor to walk on, or something to walk round.
struct Footprint {
  bool isFloor = false;
  std::vector<Vec2> outline;  // convex, as (x, z)
  Vec2 min{0};
  Vec2 max{0};

  bool operator==(const Footprint&) const = default;
};

// None for a solid that hangs overhead or lies far below the floor.
std::optional<Footprint> FootprintOf(const Volume& solid);

}  // namespace engine
