#pragma once

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Tolvane {

// How far a place to stand may be moved to bring it onto the walk mesh.
inline constexpr float kStandingPointReach = 1;

// The nearest point of the walk mesh, or the point itself when there is none within reach.
engine::Vec3 WalkableNear(engine::Vec3 point, float reach = kStandingPointReach);
// Moves a point in the owner's space onto the walk mesh. With no mesh near, it stays.
void SnapToWalkMesh(const engine::Object& owner, engine::Vec3& localPoint);

}  // namespace Tolvane
