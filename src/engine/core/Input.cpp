/*
 * Feeds queued device reports to the game at BeginFrame, which must run once a frame before the
 * state is read.
 */
#include "engine/core/Input.h"

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

Input& Input::Instance() { return State<Input>(); }

void Input::Type(Keystroke stroke) {
  if (KeyboardTaken()) strokes.push_back(std::move(stroke));
}

void Input::Cancel() {
  // The cancel replaces all pending events, so a queued press cannot take effect after it.
  pointerEvents = {{Change::Cancel, position}};
  for (KeyButton& key : keys) key.changes = {false};
  strokes.clear();
}

void Input::TakeKeyboard(const Component& owner) { keyboardOwner = owner; }

void Input::ReleaseKeyboard(const Component& owner) {
  // Another field may have taken the keyboard already, and its typing must survive.
  if (keyboardOwner.Get() != &owner) return;
  keyboardOwner = nullptr;
  strokes.clear();
}

void Input::BeginFrame() {
  typed.clear();
  if (KeyboardTaken()) std::swap(typed, strokes);
  strokes.clear();
  AdvancePointer();
  for (KeyButton& key : keys) {
    key.wasHeld = key.held;
    if (!key.changes.empty()) {
      key.held = key.changes.front();
      key.changes.pop_front();
    }
    // Stays set until the key is let go, even if the field releases the keyboard first.
    key.typedAway = key.held && (key.typedAway || KeyboardTaken());
  }
}

void Input::AdvancePointer() {
  const Vec2 before = position;
  pointer.wasHeld = pointer.held;
  cancelled = false;
  // Moves are consumed up to the first change of held. From press, move, release, one frame takes
  // the press and the next takes both others.
  while (!pointerEvents.empty() && pointer.held == pointer.wasHeld) {
    const auto [change, at] = pointerEvents.front();
    pointerEvents.pop_front();
    position = at;
    if (change != Change::Move) pointer.held = change == Change::Press;
    cancelled = change == Change::Cancel && pointer.wasHeld;
  }
  // The jump to where a new press lands is not counted as movement.
  delta = pointer.wasHeld ? position - before : Vec2(0);
}

}  // namespace engine
