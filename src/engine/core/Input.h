#pragma once

#include <deque>

#include "engine/core/Math.h"

namespace engine {

enum class Key { Escape, Space };

// The first finger, in screen pixels, and the few keys that a phone has. What the device reports is queued and shown to
// the game one change a frame, so a press and its release never share a frame.
class Input {
 public:
  static Input& Instance();

  bool PointerDown() const { return pointer.Down(); }
  // True from the frame of the press to the frame before the release.
  bool PointerHeld() const { return pointer.held; }
  bool PointerUp() const { return pointer.Up(); }
  // The release of this frame came from losing the finger rather than from lifting it; it is no click.
  bool PointerCancelled() const { return cancelled; }
  Vec2 PointerPosition() const { return position; }
  Vec2 PointerDelta() const { return delta; }

  bool KeyDown(Key key) const { return keys[static_cast<int>(key)].Down(); }
  bool KeyHeld(Key key) const { return keys[static_cast<int>(key)].held; }

  void Press(Vec2 at) { pointerEvents.push_back({Change::Press, at}); }
  void Move(Vec2 to) { pointerEvents.push_back({Change::Move, to}); }
  void Release(Vec2 at) { pointerEvents.push_back({Change::Release, at}); }
  void SetKey(Key key, bool held) { keys[static_cast<int>(key)].changes.push_back(held); }
  // Lets go of everything, as when the window loses focus.
  void Cancel();

  void BeginFrame();

 private:
  enum class Change { Press, Move, Release, Cancel };
  struct PointerEvent {
    Change change;
    Vec2 at;
  };
  struct Button {
    bool Down() const { return held && !wasHeld; }
    bool Up() const { return !held && wasHeld; }
    bool held = false;
    bool wasHeld = false;
  };
  struct KeyButton : Button {
    std::deque<bool> changes;
  };

  void AdvancePointer();

  std::deque<PointerEvent> pointerEvents;
  Button pointer;
  KeyButton keys[2];
  Vec2 position;
  Vec2 delta;
  bool cancelled = false;
};

}  // namespace engine
