/*
 * Each late update overwrites the object's pose from the main camera, a target or weighted
 * sources, and leaves it alone when there are none.
 */
#include "engine/camera/Constraints.h"

#include "engine/camera/Camera.h"
#include "engine/core/Fields.h"

namespace engine {

ENGINE_REGISTER(Billboard);

void Billboard::OnLateUpdate() {
  if (const Camera* camera = Camera::Main()) GetObject().SetRotation(camera->GetObject().Rotation());
}

void LookAtConstraint::Describe(Fields<LookAtConstraint>& fields) { ENGINE_FIELDS(fields, target, rotationOffset); }
ENGINE_REGISTER(LookAtConstraint);

void LookAtConstraint::OnLateUpdate() {
  if (target) GetObject().SetRotation(LookRotation(target->Position() - GetObject().Position()) * rotationOffset);
}

ENGINE_REGISTER(ParentConstraint);

void ParentConstraint::OnLateUpdate() {
  Vec3 position = GetObject().Position();
  Quat rotation = GetObject().Rotation();
  float totalWeight = 0;
  for (const auto& [object, weight, rotationOffset] : sources) {
    if (!object || weight <= 0) continue;
    totalWeight += weight;
    // A running mean: the first source counted has a share of 1 and replaces the object's own
    // pose. Weights 1 and 3 at 0 and 8 give 0, then three quarters of the way to 8, which is 6.
    position = Lerp(position, object->Position(), weight / totalWeight);
    rotation = Slerp(rotation, object->Rotation() * rotationOffset, weight / totalWeight);
  }
  GetObject().SetPosition(position);
  GetObject().SetRotation(rotation);
}

}  // namespace engine
