/*
 * Brings standing points onto the walk mesh; the search runs in world space, so the owner's scale
 * does not stretch the reach.
 */
#include "game/store/facilities/StandingPoint.h"

#include "engine/core/Object.h"
#include "engine/navigation/Navigation.h"

namespace Tolvane {

engine::Vec3 WalkableNear(engine::Vec3 point, float reach) {
  return engine::Navigation::Instance().NearestPoint(point, reach).value_or(point);
}

void SnapToWalkMesh(const engine::Object& owner, engine::Vec3& localPoint) {
  localPoint = owner.InverseTransformPoint(WalkableNear(owner.TransformPoint(localPoint)));
}

}  // namespace Tolvane
