#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

union SDL_Event;

namespace app {

// The part of a window that shows the game, in pixels from the bottom left.
struct GameArea {
  // The largest centred area whose shape lies between 9:21 and 3:4.
  static GameArea Within(glm::ivec2 window);

  glm::ivec2 origin{0};
  glm::ivec2 size{1};
};

// The desktop's stand-in for a phone's screen. The mouse is a finger and Escape the back key.
class Window {
 public:
  // Shrinks to fit the desktop. Throws when there is no display.
  explicit Window(glm::ivec2 size);

  // Tells the running engine's Screen, Input and World what has happened, waiting that long for something to happen.
  // Closing the window, SIGINT and SIGTERM become World::RequestQuit.
  void HandleEvents(int waitMilliseconds = 0);
  void Draw();
  // Shows a game that stands still: the last picture again, unless the window has changed its size.
  void Repaint();

 private:
  void Present();
  void FitScreen();
  void Handle(const SDL_Event& event);
  glm::vec2 ToScreen(int x, int y) const;

  engine::Surface surface;
  engine::Renderer renderer;
  GameArea area;
  glm::ivec2 drawnSize{0};
  glm::ivec2 pixels{1};
  float pixelsPerPoint = 1;
};

}  // namespace app
