#pragma once

#include <functional>

#include <boost/describe/enum.hpp>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

// How windows come and go. A window's presence runs from 0, away and unseen, to 1, in place and opaque.
namespace Tolvane {

enum class FadeInDirection { FromLeft = 0, FromRight = 1, FromDown = 2, FromUp = 3 };
BOOST_DESCRIBE_ENUM(FadeInDirection, FromLeft, FromRight, FromDown, FromUp)

// The way that a window travels as it comes in.
engine::Vec2 GetFadeInDirection(FadeInDirection side);

// Both give the presence once a frame, and end on its final value.
engine::Routine Appear(float seconds, std::function<void(float presence)> show);
engine::Routine Vanish(float seconds, std::function<void(float presence)> show);

}  // namespace Tolvane
