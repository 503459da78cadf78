#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"

namespace engine {

// Describes MeshVertex to the bound vertex array, from the bound buffer.
void DescribeMeshVertices();

// Draws everything that stands still in one call. Nothing is marked as static: a model is baked into a shared buffer
// when first seen, drops out when it moves or changes colour, and comes back once it has rested for a while.
// Culling stays piece by piece, because the indices are chosen anew whenever the view changes.
class Scenery {
 public:
  Scenery();

  void BeginFrame();
  // Takes over the solid mesh and the shadow of a model at rest. False when the caller must draw it.
  bool Absorb(const Drawable& drawable, const Frustum& view, const Frustum& sun);

  // Both return the triangles drawn.
  int DrawSolid() { return Draw(solid); }
  int DrawShadows() { return Draw(shadows); }

 private:
  struct Entry {
    std::weak_ptr<const Geometry> keepsAddress;
    const Geometry* geometry = nullptr;
    Instance instance;
    int framesToWait = 0;
    bool baked = false;
    std::vector<MeshPiece> solid, shadow;
  };

  struct Run {
    uint32_t first, count;
    float top;
    bool operator==(const Run&) const = default;
  };

  struct Selection {
    gl::VertexArray layout;
    gl::Buffer indices;
    std::vector<Run> wanted, uploaded;
    int indexCount = 0;
  };

  std::vector<MeshPiece> Bake(const Mesh& mesh, const Instance& instance, bool dropUndersides);
  int Draw(Selection& selection);

  std::unordered_map<const void*, Entry> entries;
  gl::Buffer vertices;
  size_t vertexCount = 0;
  bool full = false;
  std::vector<uint32_t> indices;
  Selection solid, shadows;
};

}  // namespace engine
