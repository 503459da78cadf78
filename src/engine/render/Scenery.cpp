#include "engine/render/Scenery.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr size_t kVertexCapacity = 600'000;
constexpr int kRestFrames = 30;
// The camera always looks down, so it never sees a face that points more steeply at the floor than this.
constexpr float kUnderside = -0.9f;

Rgba8 Paint(const MeshVertex& vertex, const Instance& instance) {
  const glm::vec3 own(vertex.slot == MeshVertex::kNoSlot ? vertex.color : instance.slots[vertex.slot]);
  const glm::vec3 shaded = glm::min(own * (vertex.shade / MeshVertex::kFullShade), 255.f);
  const glm::vec3 tinted = shaded * glm::vec3(instance.tint) / 255.f;
  return {glm::mix(tinted, glm::vec3(instance.overlay), instance.overlay.a / 255.f) + 0.5f, 255};
}

}  // namespace

void DescribeMeshVertices() {
  gl::FloatAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  gl::FloatAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  gl::FloatAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  gl::IntegerAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, slot));
}

Scenery::Scenery() {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, kVertexCapacity * sizeof(MeshVertex), nullptr, GL_DYNAMIC_DRAW);
  for (const Selection* selection : {&solid, &shadows}) {
    glBindVertexArray(selection->layout);
    DescribeMeshVertices();
  }
}

void Scenery::BeginFrame() {
  solid.wanted.clear();
  shadows.wanted.clear();
  if (!full) return;
  // Most of a full buffer belongs to models that have since moved or gone: start again with what is seen now.
  entries.clear();
  indices.clear();
  solid.uploaded.clear();
  shadows.uploaded.clear();
  vertexCount = 0;
  full = false;
}

bool Scenery::Absorb(const Drawable& drawable, const Frustum& view, const Frustum& sun) {
  const Geometry& geometry = *drawable.geometry;
  const auto [found, isNew] = entries.try_emplace(drawable.identity);
  Entry& entry = found->second;
  if (entry.geometry != &geometry || entry.instance != drawable.instance) {
    entry = {geometry.weak_from_this(), &geometry, drawable.instance, isNew ? 0 : kRestFrames, false, {}, {}};
  }
  if (!entry.baked) {
    if (entry.framesToWait-- > 0) return false;
    full = full || vertexCount + geometry.solid.vertices.size() + geometry.shadow.vertices.size() > kVertexCapacity;
    if (full) return false;
    entry.solid = Bake(geometry.solid, entry.instance, true);
    entry.shadow = Bake(geometry.shadow, entry.instance, false);
    entry.baked = true;
  }

  const auto select = [](const std::vector<MeshPiece>& pieces, const Frustum& frustum, Selection& selection) {
    for (const MeshPiece& piece : pieces) {
      if (frustum.Sees(piece.bounds))
        selection.wanted.push_back({piece.firstIndex, piece.indexCount, piece.bounds.max.y});
    }
  };
  if (drawable.inView) select(entry.solid, view, solid);
  if (drawable.castsShadow) select(entry.shadow, sun, shadows);
  return true;
}

std::vector<MeshPiece> Scenery::Bake(const Mesh& mesh, const Instance& instance, bool dropUndersides) {
  const glm::mat4 matrix = instance.Matrix();
  const glm::mat3 normalMatrix = NormalMatrix(matrix);
  std::vector<MeshVertex> baked = mesh.vertices;
  for (MeshVertex& vertex : baked) {
    vertex.position = matrix * glm::vec4(vertex.position, 1);
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    vertex.color = Paint(vertex, instance);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexCount * sizeof(MeshVertex)),
                  static_cast<GLsizeiptr>(baked.size() * sizeof(MeshVertex)), baked.data());

  const bool mirrored = Mirrors(matrix);
  const auto base = static_cast<uint32_t>(vertexCount);
  vertexCount += baked.size();
  std::vector<MeshPiece> pieces;
  for (const MeshPiece& piece : mesh.pieces) {
    const auto first = static_cast<uint32_t>(indices.size());
    for (uint32_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; i += 3) {
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1 + mirrored], c = mesh.indices[i + 2 - mirrored];
      const glm::vec3 facing = glm::cross(baked[b].position - baked[a].position, baked[c].position - baked[a].position);
      if (dropUndersides && facing.y < kUnderside * glm::length(facing)) continue;
      indices.insert(indices.end(), {base + a, base + b, base + c});
    }
    pieces.push_back({first, static_cast<uint32_t>(indices.size()) - first, piece.bounds.Transformed(matrix)});
  }
  return pieces;
}

int Scenery::Draw(Selection& selection) {
  if (selection.wanted.empty()) return 0;
  glBindVertexArray(selection.layout);
  if (selection.wanted != selection.uploaded) {
    selection.uploaded = selection.wanted;
    // Tall things first and the ground last, so that hidden pixels fail the depth test before they are shaded.
    std::ranges::sort(selection.wanted, {}, [](const Run& run) { return std::pair(-run.top, run.first); });
    std::vector<uint32_t> chosen;
    chosen.reserve(selection.indexCount);
    for (const Run& run : selection.wanted) {
      chosen.insert(chosen.end(), indices.begin() + run.first, indices.begin() + run.first + run.count);
    }
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, selection.indices, chosen, GL_DYNAMIC_DRAW);
    selection.indexCount = static_cast<int>(chosen.size());
  }
  glDrawElements(GL_TRIANGLES, selection.indexCount, GL_UNSIGNED_INT, nullptr);
  return selection.indexCount / 3;
}

}  // namespace engine
