/*
 * Merges resting models into one vertex buffer in world space, so that each shading takes a single
 * draw call. Absorb bakes a model once it has rested and then selects those of its runs that are
 * in sight; Draw gathers the selected ranges into an index buffer when the selection has changed.
 * The bake leaves out faces that the camera cannot see, so BeginFrame discards it all when the
 * view turns too far, or when the buffer is full. Level pieces wait for the first Draw, when the
 * slabs that may bury them are all known.
 */
#include "engine/render/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "engine/render/Sun.h"

namespace engine {
namespace {

constexpr size_t kVertexCapacity = 600'000;
// How many times a changed model is refused before it is baked again.
constexpr int kRestFrames = 30;
constexpr float kSmallTriangleMetres = 0.45f;
constexpr float kHair = 1e-3f;
// How far, in radians, the camera may turn or widen before the faces left out of the bake could show.
constexpr float kSightSlack = 0.05f;

// The angle between the middle of the picture and its corners.
float WidestSight(const glm::mat4& projection) {
  const bool orthographic = projection[3][3] == 1;
  // The reciprocals are the tangents of half the view's width and height, so their hypotenuse is
  // the tangent at a corner: 1 and 1 give atan(1.41), about 55 degrees. Orthographic rays are
  // parallel, hence 0.
  return orthographic ? 0 : std::atan(std::hypot(1 / projection[0][0], 1 / projection[1][1]));
}

// Whether a level rectangle runs wholly through the slabs: each that spans it one way takes a strip off it the other
// way.
bool IsBuried(Bounds level, std::span<const Bounds> slabs) {
  for (const Bounds& slab : slabs) {
    // The level has to lie inside the slab's height, not flush with its top or bottom, where it
    // could still be seen.
    if (level.min.y < slab.min.y + kHair || level.max.y > slab.max.y - kHair) continue;
    const glm::bvec3 holdsMin = glm::lessThanEqual(slab.min - kHair, level.min);
    const glm::bvec3 holdsMax = glm::greaterThanEqual(slab.max + kHair, level.max);
    if (glm::all(holdsMin) && glm::all(holdsMax)) return true;
    for (const auto [along, across] : {std::pair(0, 2), std::pair(2, 0)}) {
      if (!holdsMin[across] || !holdsMax[across]) continue;
      // A level from x = 0 to 4 under a slab from 0 to 1 shrinks to 1 to 4, and a later slab over
      // the rest then buries it.
      if (holdsMin[along]) level.min[along] = std::max(level.min[along], slab.max[along]);
      if (holdsMax[along]) level.max[along] = std::min(level.max[along], slab.min[along]);
    }
  }
  return false;
}

// Has to give the same colour as the instanced shader's `Paint`, or a model would change its look
// when baked. The 0.5 rounds to the nearest byte.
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
  // Reads four bytes from `slot` on, so slot, joint, glow and shade have to be neighbours in
  // MeshVertex, in that order.
  gl::IntegerAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, slot));
}

Scenery::Scenery() {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, kVertexCapacity * sizeof(MeshVertex), nullptr, GL_DYNAMIC_DRAW);
  for (const Selection& selection : selections) {
    glBindVertexArray(selection.layout);
    DescribeMeshVertices();
  }
}

void Scenery::BeginFrame(const glm::mat4& view, const glm::mat4& projection) {
  for (Selection& selection : selections) selection.wanted.clear();
  slabs.clear();
  const glm::vec3 sight(glm::transpose(view)[2]);
  const float widest = WidestSight(projection);
  // A face is out of sight when its normal leans along the sight by more than the sine of the
  // widest angle, and the camera's turn eats into that margin. Baked with a sine of 0.5, the limit
  // is 0.55: a turn of 0.03 keeps the bake, one of 0.06 starts it over.
  if (!full && std::sin(widest) + glm::distance(sight, bakedSight) <= hiddenFrom) return;

  // Most of a full buffer belongs to models that have since moved or gone, so it too starts again with what is seen.
  entries.clear();
  indices.clear();
  // Otherwise new ranges that happen to equal the old ones would pass for uploaded, though they
  // now stand for other indices.
  for (Selection& selection : selections) selection.uploaded.clear();
  vertexCount = 0;
  full = false;
  bakedSight = sight;
  hiddenFrom = std::sin(widest) + kSightSlack;
}

// Returns true when the scenery takes over the solid and shadow meshes, even if none of their runs
// is in sight. On false the caller has to draw the model itself.
bool Scenery::Absorb(const Drawable& drawable, const Frustum& view, const Frustum& sun) {
  const Geometry& geometry = *drawable.geometry;
  const auto [found, isNew] = entries.try_emplace(drawable.identity);
  Entry& entry = found->second;
  if (entry.geometry != &geometry || entry.instance != drawable.instance) {
    // A model met for the first time is baked at once; one that has changed is refused 30 times,
    // this call included. Its old vertices stay in the buffer until the next fresh start.
    entry = {geometry.weak_from_this(), &geometry, drawable.instance, isNew ? 0 : kRestFrames, false, {}};
  }
  if (!entry.baked) {
    if (entry.framesToWait-- > 0) return false;
    const Mesh& shadow = geometry.Caster().shadow;
    // Counts both meshes together, so a model is baked whole or not at all. Once set, `full` stops
    // further bakes until BeginFrame starts over.
    full = full || vertexCount + geometry.solid.vertices.size() + shadow.vertices.size() > kVertexCapacity;
    if (full) return false;
    Bake(geometry.solid, false, entry);
    Bake(shadow, true, entry);
    entry.baked = true;
  }

  for (const auto& [piece, shading] : entry.runs) {
    const bool seen = shading == Shading::DepthOnly ? drawable.castsShadow && sun.Sees(piece.bounds)
                                                    : drawable.inView && view.Sees(piece.bounds);
    if (!seen) continue;
    if (shading != Shading::DepthOnly && piece.bounds.Size().y < kHair) {
      levels.push_back({piece, shading});
    } else {
      Select(piece, shading);
    }
  }
  // Only axis-aligned slabs count: the box around a turned one would be larger than the slab and
  // bury levels that show.
  if (!geometry.slabs.empty() && KeepsAxes(entry.instance.Matrix())) {
    for (const Bounds& slab : geometry.slabs) slabs.push_back(slab.Transformed(entry.instance.Matrix()));
  }
  return true;
}

void Scenery::Select(const MeshPiece& piece, Shading shading) {
  // The negated top comes first so that an ascending sort puts tall pieces ahead: a top at 5 sorts
  // as -5, before the ground's 0.
  selections[static_cast<size_t>(shading)].wanted.push_back({-piece.bounds.max.y, piece.firstIndex, piece.indexCount});
}

// A software rasteriser that anti-aliases shades every pixel of a triangle, hidden or not, so a lawn under a building
// would cost as much as the building's floor.
void Scenery::SelectUnburiedLevels() {
  for (const auto& [piece, shading] : levels) {
    if (!IsBuried(piece.bounds, slabs)) Select(piece, shading);
  }
  levels.clear();
}

std::optional<Shading> Scenery::ShadingOf(glm::vec3 a, glm::vec3 b, glm::vec3 c, bool asShadow) const {
  const glm::vec3 facing = glm::cross(b - a, c - a);
  if (asShadow) return glm::dot(facing, kTowardsSun) < 0 ? std::optional(Shading::DepthOnly) : std::nullopt;
  // Scaling the limit by the length saves normalising `facing`. A triangle without area gives 0 >
  // 0 and is kept here, while as a shadow it is dropped.
  if (glm::dot(facing, bakedSight) > hiddenFrom * glm::length(facing)) return std::nullopt;
  const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
  return longest < kSmallTriangleMetres ? Shading::PerVertex : Shading::PerPixel;
}

void Scenery::Bake(const Mesh& mesh, bool asShadow, Entry& entry) {
  const Instance& instance = entry.instance;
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
  // Mesh indices count from the mesh's own first vertex: with 1000 vertices already baked, index 5
  // becomes 1005.
  const auto base = static_cast<uint32_t>(vertexCount);
  vertexCount += baked.size();
  for (const MeshPiece& piece : mesh.pieces) {
    std::map<Shading, std::vector<uint32_t>> sorted;
    for (uint32_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; i += 3) {
      // A mirrored model has its last two corners swapped, which restores the winding, as merged
      // pieces share one front face.
      const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1 + mirrored], c = mesh.indices[i + 2 - mirrored];
      auto shading = ShadingOf(baked[a].position, baked[b].position, baked[c].position, asShadow);
      if (shading == Shading::PerPixel && entry.geometry->IsSmall()) shading = Shading::PerVertex;
      if (shading) sorted[*shading].insert(sorted[*shading].end(), {base + a, base + b, base + c});
    }
    for (const auto& [shading, run] : sorted) {
      entry.runs.push_back(
          {{static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(run.size()), piece.bounds.Transformed(matrix)},
           shading});
      indices.insert(indices.end(), run.begin(), run.end());
    }
  }
}

int Scenery::Draw(Shading shading) {
  // The first Draw of a frame settles the levels for all shadings; later ones find the list empty.
  // So each Absorb has to come before it.
  SelectUnburiedLevels();
  Selection& selection = selections[static_cast<size_t>(shading)];
  if (selection.wanted.empty()) return 0;
  glBindVertexArray(selection.layout);
  if (selection.wanted != selection.uploaded) {
    // Copied before the sort, because the next frame's selection is compared in the order in which
    // it was made.
    selection.uploaded = selection.wanted;
    // Tall things first and the ground last, so that hidden pixels fail the depth test before they are shaded.
    std::ranges::sort(selection.wanted);
    std::vector<uint32_t> chosen;
    chosen.reserve(selection.indexCount);
    for (const Range& range : selection.wanted) {
      chosen.insert(chosen.end(), indices.begin() + range.first, indices.begin() + range.first + range.count);
    }
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, selection.indices, chosen, GL_DYNAMIC_DRAW);
    selection.indexCount = static_cast<int>(chosen.size());
  }
  glDrawElements(GL_TRIANGLES, selection.indexCount, GL_UNSIGNED_INT, nullptr);
  return selection.indexCount / 3;
}

}  // namespace engine
