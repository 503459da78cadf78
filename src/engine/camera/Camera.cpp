/*
 * Poses the main camera from the live virtual camera and converts points between world and screen.
 * Enabled cameras are listed in order and the last is the main one; only that one takes a shot in
 * the camera phase. The shot is written to the object and the lens, which the matrices and
 * conversions then read, so they reflect the last shot taken.
 */
#include "engine/camera/Camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) { ENGINE_FIELDS(fields, background, lens, blendSeconds); }
ENGINE_REGISTER(Camera);

Ref<Camera> Camera::Main() {
  const auto& enabled = State<Cameras>().enabled;
  return enabled.empty() ? Ref<Camera>() : enabled.back();
}

void Camera::OnEnable() {
  State<Cameras>().enabled.emplace_back(this);
  World::Instance().On(Phase::Camera).Add(*this, &Camera::TakeShot);
}

void Camera::OnStart() { TakeShot(); }

void Camera::OnDisable() {
  std::erase(State<Cameras>().enabled, this);
  World::Instance().On(Phase::Camera).Remove(*this);
}

void Camera::TakeShot() {
  VirtualCamera* wanted = VirtualCamera::Live();
  if (!wanted || Main() != this) return;
  // This comes before Advance, which must run on the new camera after it has snapped to its
  // target.
  if (wanted != live) HandOver(*wanted);

  Shot shot = live->Advance(Time::Delta());
  blendSecondsLeft -= Time::Delta();
  // With 0.125 of 0.5 seconds left, the input is 0.75 and the blend about 0.84. A blendSeconds of
  // zero never gets here, so it is not divided by.
  if (blendSecondsLeft > 0)
    shot = Blend(blendStart, shot, glm::smoothstep(0.0f, 1.0f, 1 - blendSecondsLeft / blendSeconds));
  GetObject().SetPosition(shot.position);
  GetObject().SetRotation(shot.rotation);
  lens = shot.lens;
  cullingMask = live->cullingMask;
}

// There is nothing to glide from when the last virtual camera is gone or had the other kind of lens.
void Camera::HandOver(VirtualCamera& next) {
  // Taken from what is shown now, so a hand-over in the middle of a blend goes on from there
  // without a jump.
  blendStart = {GetObject().Position(), GetObject().Rotation(), lens};
  blendSecondsLeft = live && lens.orthographic == next.lens.orthographic ? blendSeconds : 0;
  live = next;
  next.SnapToTarget();
}

Mat4 Camera::View() const {
  // The inverse of the object's pose without its scale; the conjugate undoes a unit rotation.
  return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::Projection() const { return lens.Projection(Screen::Instance().Aspect()); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
  const Vec2 half = lens.HalfExtent(seen.z, Screen::Instance().Aspect());
  // A perspective lens sees no width at zero depth, so there is nothing to divide by.
  if (half.x == 0) return {0, 0, seen.z};
  // Behind a perspective lens the half extents are negative and x and y come out mirrored, so
  // check z before using them.
  return {Vec2(seen) / half / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Instance().Size(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Screen& screen = Screen::Instance();
  const Vec2 fromMiddle = Vec2(screenPoint) / screen.Size() * 2.0f - 1.0f;
  const Vec3 seen(fromMiddle * lens.HalfExtent(screenPoint.z, screen.Aspect()), screenPoint.z);
  return GetObject().Position() + GetObject().Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  // Joining the pixel's points on the near and far planes suits both kinds of lens; the ray starts
  // on the near plane, not at the eye.
  const Vec3 origin = ScreenToWorld({pixel, lens.nearClip});
  return {origin, Normalized(ScreenToWorld({pixel, lens.farClip}) - origin)};
}

}  // namespace engine
