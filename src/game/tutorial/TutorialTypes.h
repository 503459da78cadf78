#pragma once

#include <string>

#include "engine/core/ActionList.h"
#include "engine/core/Codec.h"
#include "engine/core/Signal.h"

namespace Quenby::TUTORIAL_SYSTEM {

// How a stage starts or ends.
enum class TriggerType {
  None = 0,
  AutomaticRun = 1,
  Collision = 2,
  ButtonClick = 3,
  Event = 4,
  Distance = 5,
  ManualCall = 6,
  Unlocker = 7,
  Common = 8,
};
BOOST_DESCRIBE_ENUM(TriggerType, None, AutomaticRun, Collision, ButtonClick, Event, Distance, ManualCall, Unlocker,
                    Common)

// A callback without arguments, which content can bind operations to as well.
using StandardAction = engine::ActionList;
using StringAction = engine::Signal<const std::string&>;
// A stage's name, its tutorial's index and its own.
using StageAction = engine::Signal<const std::string&, int, int>;

}  // namespace Quenby::TUTORIAL_SYSTEM
