#pragma once

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/ModelShaders.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Scenery.h"

namespace engine {

struct WorldView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  int shadowMapSize = 0;  // 0 for no shadows.
  bool occlusion = true;
};

// Draws a frame's models: what rests as merged scenery, the others in one instanced call for each kind.
class ModelPass {
 public:
  void BeginFrame(const WorldView& newView);
  bool Sees(const Bounds& bounds) const { return viewFrustum.Sees(bounds); }
  bool SunSees(const Bounds& bounds) const { return view.shadowMapSize > 0 && sunFrustum.Sees(bounds); }
  // Stores the joints' matrices, from model space to the world, and returns an instance's `firstJoint`.
  int32_t AddPose(std::span<const glm::mat4> joints);
  void Add(const Drawable& drawable);

  // In this order. The shadows go to a framebuffer of their own, the others to the one that is bound.
  void DrawShadows(RenderStats& stats);
  void DrawSolid(RenderStats& stats);
  void DrawGlass(RenderStats& stats);
  // Over everything drawn before it: the depth is cleared first, so such models still hide each other rightly.
  void DrawOnTop(RenderStats& stats);

 private:
  struct Kind {
    Technique technique;
    bool mirrored;
    const Mesh* mesh;
    auto operator<=>(const Kind&) const = default;
  };

  struct Item {
    Kind kind;
    const Geometry* geometry;
    Instance instance;
  };

  struct Uploaded {
    std::weak_ptr<const Geometry> owner;
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
  };

  void Use(Technique technique);
  void UploadPoses();
  void PrepareShadowMap(int size);
  void BindMesh(const Item& item);
  // Both return the triangles drawn.
  int DrawScenery(Shading shading, RenderStats& stats);
  int DrawItems(std::vector<Item>& items, RenderStats& stats);

  std::map<Technique, gl::Program> programs;
  Scenery scenery;
  std::unordered_map<const Mesh*, Uploaded> meshes;
  gl::Buffer instanceBuffer;
  gl::Texture poseTexture, shadowMap;
  gl::Framebuffer shadowTarget;
  int shadowMapSize = 0;

  WorldView view;
  glm::mat4 sunMatrix{1};
  Frustum viewFrustum{glm::mat4(1)}, sunFrustum{glm::mat4(1)};
  std::vector<Item> shadowItems, solidItems, glassItems, onTopItems;
  std::vector<glm::mat3x4> poses;
};

}  // namespace engine
