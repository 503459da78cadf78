#pragma once

#include <optional>
#include <vector>

#include "engine/camera/Framing.h"
#include "engine/camera/Lens.h"
#include "engine/core/Component.h"

namespace engine {

// A shot that the camera takes while this is the live one: the enabled one with the highest priority, and of equals
// the one enabled last. It keeps `follow` in the middle of the screen; without that it looks from its own object.
// With `keepClear` it also moves aside a little to bring whatever is kept in view out from under the overlay, keeping
// what it follows, as `clearing` shapes him, in the clear.
class VirtualCamera final : public Component {
 public:
  static void Describe(Fields<VirtualCamera>& fields);
  static VirtualCamera* Live();

  bool IsLive() const { return Live() == this; }

  Ref<Object> follow;
  int priority = 0;
  Lens lens;
  std::uint32_t cullingMask = ~0u;
  bool keepClear = false;
  Clearing clearing;

 private:
  friend class Camera;

  void OnEnable() override;
  void OnDisable() override;

  Shot Advance(float seconds);
  void SnapToTarget();
  Vec3 Goal(const Quat& rotation) const;
  void GoalFollowsFrom(const Quat& rotation, std::vector<float>& from) const;
  Vec3 MovedGoal(const Quat& rotation) const;
  std::optional<Vec2> ShiftSeenFrom(const Quat& rotation, Vec3 aim) const;

  // How it looks at what it follows. The usual lens sees 9 m across from this far.
  float pitch = 50;
  float yaw = 0;
  float distance = 24.3f;
  Vec3 offset{0, 0.5f, 0};
  // About how long it trails behind, in seconds.
  float damping = 0.15f;

  Vec3 aim;
  Vec3 aimVelocity;
  // The goal, and what it was last worked out from.
  mutable Vec3 goal{0};
  mutable std::vector<float> goalFrom, goalFromNow;
};

}  // namespace engine
