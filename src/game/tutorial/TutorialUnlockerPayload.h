#pragma once

#include <string>

namespace Quenby::TUTORIAL_SYSTEM {

// An unlock row has been completed.
struct TutorialUnlockerPayload {
  int branch = 0;
  int order = 0;
  std::string ID;
};

}  // namespace Quenby::TUTORIAL_SYSTEM

namespace Tolvane {
using Quenby::TUTORIAL_SYSTEM::TutorialUnlockerPayload;
}
