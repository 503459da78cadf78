/*
 * Turns lens settings into a projection and blends shots, with HalfExtent as the one measure of
 * what is seen.
 */
#include "engine/camera/Lens.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Fields.h"

namespace engine {

void Lens::Describe(Fields<Lens>& fields) {
  ENGINE_FIELDS(fields, fieldOfView, orthographic, orthographicSize, nearClip, farClip);
}

Mat4 Lens::Projection(float aspect) const {
  // Measured at the near plane, where the frustum call expects its sides.
  const Vec2 half = HalfExtent(nearClip, aspect);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Lens::HalfExtent(float depth, float aspect) const {
  if (orthographic) return {orthographicSize * aspect, orthographicSize};
  // The angle spans the width: 90 degrees at depth 10 and aspect 2 gives half extents of 10 and 5.
  const float halfWidth = depth * std::tan(fieldOfView * kDegreesToRadians / 2);
  return {halfWidth, halfWidth / aspect};
}

Shot Blend(const Shot& from, const Shot& to, float t) {
  // Clip planes and the kind of lens come from `to` at once, even at t = 0.
  Shot shot{Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), to.lens};
  shot.lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
  shot.lens.orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t);
  return shot;
}

}  // namespace engine
