#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

enum class Shape { Box, Sphere, Capsule };

// A collider's shape as it stands in the world. A capsule's axis is its own y.
struct Volume {
  Shape shape = Shape::Box;
  Vec3 center{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 halfSize{0};

  // Half the size of the smallest axis-aligned box around it.
  Vec3 Reach() const;
  bool operator==(const Volume&) const = default;
};

// The shortest way out of an overlap.
struct Penetration {
  Vec3 normal{0};
  float depth = 0;
};

// How `mover` would have to move to stop overlapping `other`; none when they are apart.
std::optional<Penetration> Penetrate(const Volume& mover, const Volume& other);
bool Overlap(const Volume& a, const Volume& b);

// The share of the way from `from` to `to` at which the segment enters the volume.
std::optional<float> Enter(const Volume& volume, Vec3 from, Vec3 to);

}  // namespace engine
