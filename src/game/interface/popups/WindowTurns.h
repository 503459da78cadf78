#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Tolvane {

// Only one window asks for the player at a time. One that comes up by itself, rather than at his tap, waits its turn:
// while another is open, it waits for that one to close.
class WindowTurns {
 public:
  // A popup, the welcome back, the pass reminder, the map, a screen over the HUD, an alert, the settings or another
  // view that the player must answer.
  static bool AnyWindowOpen();
  // No window is open and nothing else holds the player: the stick is his, no lesson's mask is up and the camera is
  // not off showing him something.
  static bool PlayerHasTheStore();
  // Opens a window that comes up by itself once the player has the store.
  static engine::Routine InTurn(std::function<void()> open);
  // Until the player has had the store to himself for that long without a break.
  static engine::Routine UntilPlayerHasHadTheStore(float seconds);
};

}  // namespace Tolvane
