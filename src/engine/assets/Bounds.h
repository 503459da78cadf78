#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A box along the axes. It starts empty and grows round what is added to it.
struct Bounds {
  glm::vec3 min{1e30f};
  glm::vec3 max{-1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  glm::vec3 Center() const { return (min + max) / 2.f; }
  glm::vec3 Size() const { return IsEmpty() ? glm::vec3(0) : max - min; }

  void Add(glm::vec3 point) { Add({point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  Bounds Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) return {};
    const glm::vec3 half = Size() / 2.f;
    const glm::vec3 center(matrix * glm::vec4(Center(), 1));
    const glm::vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
  }
};

}  // namespace engine
