#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Picture.h"
#include "engine/render/RenderStats.h"

namespace engine {

// Draws the world and the interface, and changes neither. It needs a Surface, and may outlive a run of the engine.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Draws a frame of the Screen's size, through the main camera.
  RenderStats Draw();
  // Waits until the frame is really drawn, for whoever times it.
  void Finish() const;
  // The last frame.
  Picture Capture() const;
  // Puts the last frame into a rectangle of the surface, counted from its bottom left, with a plain border round it.
  void Present(glm::ivec2 origin, glm::ivec2 size) const;

 private:
  struct Passes;
  std::unique_ptr<Passes> passes;
};

}  // namespace engine
