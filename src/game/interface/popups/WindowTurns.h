#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Tolvane {

// Only one window asks for the player at a time. One that comes up by itself, rather than at his tap, waits its turn:
// while another is open, it waits for that one to close; while he walks, it waits until he has let go of the stick
// and stood a moment; and after another that came by itself, whatever brought it, it waits until he has had the store
// for a breath, so that such windows never come in a chain.
class WindowTurns {
 public:
  static constexpr float kStandSeconds = 1;
  static constexpr float kBreathSeconds = 20;

  // A popup, the welcome back, the pass reminder, the map, a screen over the HUD, an alert, the settings or another
  // view that the player must answer.
  static bool AnyWindowOpen();
  // No window is open and nothing else holds the player: the stick is his, no lesson's mask is up and the camera is
  // not off showing him something.
  static bool PlayerHasTheStore();
  // He has the store and stands with the stick let go.
  static bool PlayerStands();
  // He stands, and has had his breath since the last window that came by itself.
  static bool MayComeByItself();
  // Tells the turns that a window came up by itself, if one did: the next waits for the breath after it.
  static void CameByItself();
  // Opens a window that comes up by itself once it may.
  static engine::Routine InTurn(std::function<void()> open);
  // Opens a window that the player's own tap brings, once he stands: it answers him, so it owes nothing to the windows
  // before it and goes before those that come by themselves, which keep their breath after it.
  static engine::Routine AfterHisTap(std::function<void()> open);
  // Until the player has had the store to himself for that long without a break.
  static engine::Routine UntilPlayerHasHadTheStore(float seconds);
};

}  // namespace Tolvane
