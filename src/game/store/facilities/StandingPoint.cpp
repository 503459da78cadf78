#include "game/store/facilities/StandingPoint.h"

#include "engine/core/Object.h"
#include "engine/navigation/Navigation.h"

namespace Tolvane {

void SnapToWalkMesh(const engine::Object& owner, engine::Vec3& localPoint) {
  const auto walkable =
      engine::Navigation::Instance().NearestPoint(owner.TransformPoint(localPoint), kStandingPointReach);
  if (walkable) localPoint = owner.InverseTransformPoint(*walkable);
}

}  // namespace Tolvane
