/*
 * Sorts a mesh's triangles into nearby groups and tells what a matrix does to normals, winding and
 * upright boxes.
 */
#include "engine/assets/Mesh.h"

#include <map>

#include <glm/glm.hpp>

namespace engine {
namespace {

constexpr float kPieceMetres = 3;

}  // namespace

void Mesh::SplitIntoPieces() {
  Bounds whole;
  for (const MeshVertex& vertex : vertices) whole.Add(vertex.position);

  std::map<std::pair<int, int>, std::vector<uint32_t>> cells;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const glm::vec3 middle =
        (vertices[indices[i]].position + vertices[indices[i + 1]].position + vertices[indices[i + 2]].position) / 3.f;
    // Counted from the mesh's low corner, so no cell is negative: a middle 7 metres along x falls
    // in cell 2. Height plays no part in the key below.
    const glm::ivec3 cell((middle - whole.min) / kPieceMetres);
    std::vector<uint32_t>& triangles = cells[{cell.z, cell.x}];
    triangles.insert(triangles.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }

  indices.clear();
  pieces.clear();
  for (const auto& [cell, triangles] : cells) {
    MeshPiece piece{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(triangles.size()), {}};
    // A triangle goes whole to the cell of its middle, so the bounds of neighbouring pieces may
    // overlap.
    for (const uint32_t index : triangles) piece.bounds.Add(vertices[index].position);
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    pieces.push_back(piece);
  }
}

glm::mat3 NormalMatrix(const glm::mat4& matrix) {
  const glm::vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
  // These cross products are the inverse transpose times the determinant, without a division that
  // a scale of 0 would break. The sign undoes a negative determinant.
  return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (Mirrors(matrix) ? -1.f : 1.f);
}

bool Mirrors(const glm::mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

bool KeepsAxes(const glm::mat4& matrix) {
  for (int axis = 0; axis < 3; ++axis) {
    // The sum equals the length only when a single component is left. A quarter turn passes; 45
    // degrees gives 1.41 times the length and fails.
    const glm::vec3 reach(glm::abs(matrix[axis]));
    if (reach.x + reach.y + reach.z > 1.0001f * glm::length(reach)) return false;
  }
  return true;
}

}  // namespace engine
