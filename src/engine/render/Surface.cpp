#include "engine/render/Surface.h"

#include <string>

#include <SDL.h>
#include <malloc.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int kKeptHeapBytes = 256 << 20;
constexpr int kLargestHeapBlock = 32 << 20;
constexpr const char* kNoDisplay = "there is no display to open a window on";

// With no display SDL quietly falls back to a driver that shows nothing.
bool FellBackToNothing() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Surface::Surface() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw without a display");
  Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

Surface::Surface(const char* title, glm::ivec2 size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
  if (FellBackToNothing()) {
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    Fail(kNoDisplay);
  }
  Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GL_SetSwapInterval(1);
}

Surface::~Surface() { Close(); }

void Surface::Open(const char* title, glm::ivec2 size, unsigned flags) {
  // A software rasteriser allocates megabytes each frame; handing them back to the system in between triples its time.
  mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3.0 is not available");
}

void Surface::Fail(const char* problem) {
  const std::string message = std::string(problem) + ": " + SDL_GetError();
  Close();
  throw Error(message);
}

void Surface::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine

#if __has_feature(address_sanitizer)
// Once the graphics driver is unloaded, all that its own statics point at would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif
