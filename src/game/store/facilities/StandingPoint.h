#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Tolvane {

// How far a place to stand may be moved to bring it onto the walk mesh.
inline constexpr float kStandingPointReach = 1;

// Moves a point in the owner's space onto the walk mesh. With no mesh near, it stays.
void SnapToWalkMesh(const engine::Object& owner, engine::Vec3& localPoint);

}  // namespace Tolvane
