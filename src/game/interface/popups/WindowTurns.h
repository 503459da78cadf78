#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Tolvane {

// Only one window asks for the player at a time. One that comes up by itself, rather than at his tap, waits until he
// has the store: no other window is open, no lesson holds him, and he has let go of the stick and stood a moment, so
// that none comes up under a finger that walks. Then it comes when its own rule says, however lately another came.
class WindowTurns {
 public:
  static constexpr float kStandSeconds = 1;

  // A popup, the welcome back, the pass reminder, the map, a screen over the HUD, an alert, the settings or another
  // view that the player must answer.
  static bool AnyWindowOpen();
  // No window is open and nothing else holds the player: the stick is his, no lesson's mask is up and the camera is
  // not off showing him something.
  static bool PlayerHasTheStore();
  // He has the store and stands with the stick let go: a window may come up by itself.
  static bool PlayerStands();
  // Opens a window that comes up by itself once the player stands. Of several that wait, the first to open is open for
  // the next when it looks.
  static engine::Routine InTurn(std::function<void()> open);
};

}  // namespace Tolvane
