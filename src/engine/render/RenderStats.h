#pragma once

namespace engine {

// What one frame took.
struct RenderStats {
  int drawCalls = 0;  // Of every pass.
  int triangles = 0;  // In view, the interface included.
  int shadowTriangles = 0;
};

}  // namespace engine
