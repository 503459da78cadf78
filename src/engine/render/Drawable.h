#pragma once

#include <array>

#include <glm/mat3x4.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/Geometry.h"

namespace engine {

// The place and the colours of one copy of a model, laid out as the shaders read them.
struct Instance {
  static constexpr int32_t kUnposed = -1;

  glm::mat3x4 rows{1};
  Rgba8 tint{255};
  Rgba8 overlay{0};
  std::array<Rgba8, kMaxColorSlots> slots{};
  int32_t firstJoint = kUnposed;
  int32_t jointed = 0;

  static glm::mat3x4 RowsOf(const glm::mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }
  glm::mat4 Matrix() const { return glm::transpose(glm::mat4(rows)); }

  bool operator==(const Instance&) const = default;
};

struct Drawable {
  const Geometry* geometry = nullptr;
  Instance instance;
  // Which placed model this is, from frame to frame. Null for what never rests.
  const void* identity = nullptr;
  bool inView = true;
  bool castsShadow = true;
  // Drawn over the rest of the world, never hidden by what stands before it.
  bool onTop = false;
};

}  // namespace engine
