#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/ModelShaders.h"

namespace engine {

// Describes MeshVertex to the bound vertex array, from the bound buffer.
void DescribeMeshVertices();

// Draws everything that stands still in one call for each kind of shading. Nothing is marked as static: a model is
// baked into a shared buffer when first seen, drops out when it moves or changes colour, and comes back once it has
// rested for a while. Culling stays piece by piece, because the indices are chosen anew whenever the view changes.
class Scenery {
 public:
  Scenery();

  void BeginFrame(const glm::mat4& view, const glm::mat4& projection);
  // Takes over the solid mesh and the shadow of a model at rest. False when the caller must draw it.
  bool Absorb(const Drawable& drawable, const Frustum& view, const Frustum& sun);

  // Returns the triangles drawn.
  int Draw(Shading shading);

 private:
  // Indices of one piece of a model that are shaded alike.
  struct Run {
    MeshPiece piece;
    Shading shading;
  };

  struct Entry {
    std::weak_ptr<const Geometry> keepsAddress;
    const Geometry* geometry = nullptr;
    Instance instance;
    int framesToWait = 0;
    bool baked = false;
    std::vector<Run> runs;
  };

  struct Range {
    float depthBelow;
    uint32_t first, count;
    auto operator<=>(const Range&) const = default;
  };

  struct Selection {
    gl::VertexArray layout;
    gl::Buffer indices;
    std::vector<Range> wanted, uploaded;
    int indexCount = 0;
  };

  void SelectUnburiedLevels();
  void Select(const MeshPiece& piece, Shading shading);
  void Bake(const Mesh& mesh, bool asShadow, Entry& entry);
  // None for a face that is turned the wrong way ever to be drawn.
  std::optional<Shading> ShadingOf(glm::vec3 a, glm::vec3 b, glm::vec3 c, bool asShadow) const;

  std::unordered_map<const void*, Entry> entries;
  gl::Buffer vertices;
  size_t vertexCount = 0;
  bool full = false;
  std::vector<uint32_t> indices;
  std::array<Selection, 3> selections;
  // The flat and level pieces in view wait here until all the slabs that might bury them are known.
  std::vector<Run> levels;
  std::vector<Bounds> slabs;
  // Faces are left out of the bake when their normal's share of `bakedSight` is above `hiddenFrom`.
  glm::vec3 bakedSight{0};
  float hiddenFrom = -1;
};

}  // namespace engine
