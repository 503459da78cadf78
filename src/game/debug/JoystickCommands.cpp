/*
 * Registers two console commands that look the joystick up afresh at each run, so they act on the
 * one in the world at that moment and refuse when there is none.
 */
#include "engine/core/Errors.h"
#include "engine/core/World.h"
#include "game/debug/Console.h"
#include "game/gameplay/actors/UIJoystick.h"

namespace Tolvane {
namespace {

UIJoystick& FindJoystick() {
  auto* joystick = engine::World::Instance().FindFirst<UIJoystick>();
  if (!joystick) throw engine::InvalidOperation("UIJoystick not found");
  return *joystick;
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("UIJoystickChangeMaxRange", "Sets how far the joystick's knob reaches", {"range"}, [](float range) {
    // Written as a negation so that NaN is refused along with 0 and negative ranges.
    if (!(range > 0)) throw engine::ArgumentError("The range is above 0");
    FindJoystick().ChangeMaxRange(range);
  });
  console.Add("UIJoystickChangeIsCenterDynamic", "Toggles whether the joystick follows the finger",
              [] { FindJoystick().ChangeIsCenterDynamic(); });
}

}  // namespace Tolvane
