#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

// An OpenGL ES 3.0 context and what it draws on. It must outlive every Renderer. Both constructors throw when there is
// nothing to draw with.
class Surface {
 public:
  // Needs no display, and shows nothing.
  Surface();
  // A resizable window, at the screen's full density.
  Surface(const char* title, glm::ivec2 size);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  SDL_Window* Handle() const { return window; }

 private:
  void Open(const char* title, glm::ivec2 size, unsigned flags);
  [[noreturn]] void Fail(const char* problem);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace engine
