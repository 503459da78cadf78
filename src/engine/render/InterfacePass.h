#pragma once

#include "engine/render/Gl.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/DrawList.h"

namespace engine {

// Draws the batches of the interface's draw list.
class InterfacePass {
 public:
  InterfacePass();

  void UpdateAtlas(const ui::AtlasPixels& pixels);
  void Draw(const ui::Batch& batch, const glm::mat4& toClip, RenderStats& stats);

 private:
  gl::Program program;
  gl::VertexArray layout;
  gl::Buffer vertices, indices;
  gl::Texture atlas;
  glm::ivec2 atlasSize{0};
};

}  // namespace engine
