#include "engine/camera/VirtualCamera.h"

#include "engine/core/Fields.h"

namespace engine {
namespace {

struct VirtualCameras {
  std::vector<Ref<VirtualCamera>> enabled;
};

// A critically damped spring: it sets off softly and never overshoots, whatever the frame time.
void Chase(Vec3& position, Vec3& velocity, Vec3 target, float lagSeconds, float seconds) {
  const float stiffness = 2 / std::max(lagSeconds, 1e-4f);
  const float decay = std::exp(-stiffness * seconds);
  const Vec3 gap = position - target;
  const Vec3 drift = (velocity + stiffness * gap) * seconds;
  position = target + (gap + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
  ENGINE_FIELDS(fields, follow, priority, lens, cullingMask, pitch, yaw, distance, offset, damping);
}
ENGINE_REGISTER(VirtualCamera);

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : State<VirtualCameras>().enabled) {
    if (!live || camera->priority >= live->priority) live = camera;
  }
  return live;
}

void VirtualCamera::OnEnable() { State<VirtualCameras>().enabled.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(State<VirtualCameras>().enabled, this); }

Shot VirtualCamera::Advance(float seconds) {
  if (!follow) return {GetObject().Position(), GetObject().Rotation(), lens};
  Chase(aim, aimVelocity, follow->Position(), damping, seconds);
  const Quat rotation = FromEuler({pitch, yaw, 0});
  return {aim + offset - rotation * kForward * distance, rotation, lens};
}

void VirtualCamera::SnapToTarget() {
  if (follow) aim = follow->Position();
  aimVelocity = Vec3(0);
}

}  // namespace engine
