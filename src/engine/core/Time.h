#pragma once

#include "engine/core/Registry.h"

namespace engine {

// The frame's clocks, in seconds.
struct Time {
  // Game time since the last frame, or the fixed step during one. It is scaled, and a long frame is cut short.
  static float Delta() { return State<Time>().delta; }
  // What really passed since the last frame, however long.
  static float UnscaledDelta() { return State<Time>().unscaledDelta; }
  // Game time and unscaled time at the start of this frame, since start-up.
  static float Now() { return static_cast<float>(State<Time>().now); }
  static float Unscaled() { return static_cast<float>(State<Time>().unscaled); }
  // Real time since start-up at this very moment.
  static float Real();
  static int Frame() { return State<Time>().frame; }

  static float Scale() { return State<Time>().scale; }
  static void SetScale(float scale) { State<Time>().scale = scale; }
  static float FixedDelta() { return State<Time>().fixedDelta; }
  static void SetFixedDelta(float seconds) { State<Time>().fixedDelta = seconds; }

  // Begins a frame. A held frame has no game time.
  void Advance(bool held);

  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  double now = 0;
  double unscaled = 0;
  double owedToFixedSteps = 0;
  double clockAtStartUp = 0;
  int frame = 0;
};

}  // namespace engine
