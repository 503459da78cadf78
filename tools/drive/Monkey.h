#pragma once

#include "drive/Rig.h"
#include "engine/core/Random.h"

namespace drive {

// Taps, drags, presses back and leaves the window at random for that long, then backs out of whatever is open.
void Monkey(Rig& rig, engine::Random& random, double seconds);

}  // namespace drive
