#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat3x3.hpp>

#include "engine/assets/Bounds.h"

namespace engine {

using Rgba8 = glm::u8vec4;

inline constexpr int kMaxColorSlots = 8;

struct MeshVertex {
  static constexpr uint8_t kNoSlot = 255;
  static constexpr float kFullShade = 128;

  glm::vec3 position{0};
  glm::vec3 normal{0};
  Rgba8 color{255};
  uint8_t slot = kNoSlot;  // When set, the slot's colour takes the place of `color`.
  uint8_t joint = 0;
  uint8_t glow = 0;     // 255 is lit by nothing but itself.
  uint8_t shade = 128;  // Multiplies the colour, in units of 1 / kFullShade.
};

// A run of indices that lie close together, so that a floor or a row of trees can be culled bit by bit.
struct MeshPiece {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Bounds bounds;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshPiece> pieces;

  // Reorders the triangles and fills in `pieces`.
  void SplitIntoPieces();
};

// Takes normals along with a transform, also one that stretches or mirrors. The results need normalising.
glm::mat3 NormalMatrix(const glm::mat4& matrix);
bool Mirrors(const glm::mat4& matrix);
// A box along the axes is still one afterwards.
bool KeepsAxes(const glm::mat4& matrix);

}  // namespace engine
