#pragma once

#include <span>

#include "engine/physics/Volume.h"

namespace engine {

struct SlideResult {
  Vec3 moved{0};
  bool grounded = false;
};

// How far from its place Slide may look for solids, beyond the motion itself.
inline constexpr float kEscapeRange = 3;

// Moves a body through the solids: it slides along walls, rests on floors and stops at a floor's outer edge.
// None when the body starts out buried in something.
std::optional<SlideResult> Slide(Volume body, Vec3 motion, std::span<const Volume> solids);

// The shortest level way out for a buried body that passes through nothing but what it is buried in.
std::optional<Vec3> WayOut(const Volume& body, std::span<const Volume> solids);

}  // namespace engine
