/*
 * Moves its object to the weighted mean position of its active members on each late update.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/core/Fields.h"

namespace engine {

ENGINE_REGISTER(TargetGroup);

bool TargetGroup::Contains(const Object& target) const {
  // Inactive members and those of zero weight are found too, unlike in the mean.
  return std::ranges::any_of(members, [&](const Member& member) { return member.target == &target; });
}

void TargetGroup::OnLateUpdate() {
  Vec3 sum(0);
  float totalWeight = 0;
  for (const auto& [target, weight] : members) {
    if (!target || !target->IsActive()) continue;
    sum += target->Position() * weight;
    totalWeight += weight;
  }
  if (totalWeight > 0) GetObject().SetPosition(sum / totalWeight);
}

}  // namespace engine
