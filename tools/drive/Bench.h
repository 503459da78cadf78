#pragma once

#include "drive/Rig.h"
#include "engine/core/Json.h"

namespace drive {

// Plays that many frames and tells what they cost.
engine::Json Bench(Rig& rig, int frames, bool draw);

}  // namespace drive
