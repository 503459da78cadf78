#pragma once

#include <functional>

#include "drive/Rig.h"

namespace drive {

// Plays the game through the pointer alone until `done` says so, which is asked several times a second.
void AutoPlay(Rig& rig, const std::function<bool()>& done);

}  // namespace drive
