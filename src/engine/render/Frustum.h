/*
 * Takes six planes from a view-projection matrix and tests boxes against them; a box near a corner
 * may pass though it is out of sight.
 */
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/assets/Bounds.h"

namespace engine {

// The space that a view-projection matrix can see.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      planes[2 * axis] = rows[3] + rows[axis];
      planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  bool Sees(const Bounds& bounds) const {
    const glm::vec3 center = bounds.Center(), half = bounds.max - center;
    for (const glm::vec4& plane : planes) {
      const glm::vec3 normal(plane);
      // Tests the corner farthest along the normal. Only the sign matters, so the planes need no
      // normalising.
      if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<glm::vec4, 6> planes;
};

}  // namespace engine
