#include "engine/core/World.h"
#include "game/debug/Console.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

UIJoystick* FindJoystick() {
  auto* joystick = engine::World::Instance().FindFirst<UIJoystick>();
  if (!joystick) Debug::LogError("UIJoystick not found");
  return joystick;
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("UIJoystickChangeMaxRange", "Sets how far the joystick's knob reaches", {"range"}, [](float range) {
    if (UIJoystick* joystick = FindJoystick()) joystick->ChangeMaxRange(range);
  });
  console.Add("UIJoystickChangeIsCenterDynamic", "Toggles whether the joystick follows the finger", [] {
    if (UIJoystick* joystick = FindJoystick()) joystick->ChangeIsCenterDynamic();
  });
}

}  // namespace Tolvane
