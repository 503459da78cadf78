#pragma once

#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

// The area that the game is shown in. Pixels start at the bottom left.
struct Screen {
  static Screen& Instance() { return State<Screen>(); }

  Vec2 Size() const { return {width, height}; }
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

  int width = 540;
  int height = 960;
  float dpi = 160;
  // How many frames a second the application aims for.
  int targetFrameRate = 60;
};

}  // namespace engine
