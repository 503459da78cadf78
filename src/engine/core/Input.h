#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// The keys that the game itself reads, then those that only move about in a text.
enum class Key { Escape, Space, Grave, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, A };
constexpr int kKeyCount = static_cast<int>(Key::A) + 1;

// One thing typed: some text, or else a key, held again and again when it repeats. A paste comes as text.
struct Keystroke {
  std::string text;
  Key key = Key::Space;
  bool shift = false;
  bool control = false;
};

// The first finger, in screen pixels, and the few keys that a phone has. What the device reports is queued and shown to
// the game one change a frame, so a press and its release never share a frame.
//
// A text field may take the keyboard. Until it lets go, the game sees no key held, and the field reads everything
// typed, in order and all of it in the frame that follows. Typing that nobody takes is dropped.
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

  bool KeyDown(Key key) const { return Heard(key) && keys[static_cast<int>(key)].Down(); }
  bool KeyHeld(Key key) const { return Heard(key) && keys[static_cast<int>(key)].held; }

  void Press(Vec2 at) { pointerEvents.push_back({Change::Press, at}); }
  void Move(Vec2 to) { pointerEvents.push_back({Change::Move, to}); }
  void Release(Vec2 at) { pointerEvents.push_back({Change::Release, at}); }
  void SetKey(Key key, bool held) { keys[static_cast<int>(key)].changes.push_back(held); }
  void Type(Keystroke stroke);
  // Lets go of everything, as when the window loses focus.
  void Cancel();

  // What was typed for the owner of the keyboard since the last frame.
  const std::vector<Keystroke>& Typed() const { return typed; }
  const Component* KeyboardOwner() const { return keyboardOwner.Get(); }
  void TakeKeyboard(const Component& owner);
  void ReleaseKeyboard(const Component& owner);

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
    // Pressed while a text field had the keyboard, so the game hears nothing of it until it is let go.
    bool typedAway = false;
  };

  void AdvancePointer();

  bool KeyboardTaken() const { return static_cast<bool>(keyboardOwner); }
  bool Heard(Key key) const { return !KeyboardTaken() && !keys[static_cast<int>(key)].typedAway; }

  std::deque<PointerEvent> pointerEvents;
  Button pointer;
  KeyButton keys[kKeyCount];
  std::vector<Keystroke> strokes;
  std::vector<Keystroke> typed;
  Ref<const Component> keyboardOwner;
  Vec2 position;
  Vec2 delta;
  bool cancelled = false;
};

}  // namespace engine
