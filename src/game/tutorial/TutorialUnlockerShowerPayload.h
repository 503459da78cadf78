#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Quenby::TUTORIAL_SYSTEM {

// The pad of an unlock row has come into view.
struct TutorialUnlockerShowerPayload {
  int branch = 0;
  int order = 0;
  std::string ID;
  engine::Ref<engine::Object> target;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
