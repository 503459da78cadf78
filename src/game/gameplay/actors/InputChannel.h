#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

// Carries the joystick's events to whoever it steers.
class InputChannel final : public engine::Asset {
 public:
  void OnJoystickUpdated(engine::Vec2 value) const { JoystickUpdate.Emit(value); }
  void OnPointerDown() const { PointerDown.Emit(); }
  void OnPointerUp() const { PointerUp.Emit(); }
  void OnTap() const { Tap.Emit(); }
  void OnSetActiveInput(bool activeness) const { SetActiveInput.Emit(activeness); }
  void OnFingerOn() const { FingerOn.Emit(); }
  void OnTaken() const { Taken.Emit(); }

  // Each axis runs from -1 to 1.
  engine::Signal<engine::Vec2> JoystickUpdate;
  engine::Signal<> PointerDown;
  engine::Signal<> PointerUp;
  engine::Signal<> Tap;
  engine::Signal<bool> SetActiveInput;
  // Once a frame while a finger is on the stick, and in the frame when it lifts.
  engine::Signal<> FingerOn;
  // Once a frame while the stick is not the player's to use: a window, a lesson's mask or the camera away on a tour
  // holds him.
  engine::Signal<> Taken;
};

}  // namespace Tolvane::Brimwork
