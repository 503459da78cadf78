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

  // Each axis runs from -1 to 1.
  engine::Signal<engine::Vec2> JoystickUpdate;
  engine::Signal<> PointerDown;
  engine::Signal<> PointerUp;
  engine::Signal<> Tap;
  engine::Signal<bool> SetActiveInput;
};

}  // namespace Tolvane::Brimwork
