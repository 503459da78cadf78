#pragma once

#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

// The area that the game is shown in. Pixels start at the bottom left.
struct Screen {
  static Screen& Instance() { return State<Screen>(); }

  Vec2 Size() const { return {width, height}; }
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

  // Takes the size of the device's display area, which counts as a phone's whatever its size on a desktop.
  void Fit(int displayWidth, int displayHeight) {
    constexpr float kInchesHigh = 5.4f;
    dpi = static_cast<float>(displayHeight) / kInchesHigh;
    width = fixedWidth > 0 ? fixedWidth : displayWidth;
    height = displayHeight * width / displayWidth;
  }

  int width = 540;
  int height = 960;
  float dpi = 160;
  // Above 0, the game is drawn this many pixels wide and stretched over the display area.
  int fixedWidth = 0;
  // How many frames a second the application aims for.
  int targetFrameRate = 60;
};

}  // namespace engine
