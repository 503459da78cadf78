#pragma once

#include <string>

#include "engine/core/Text.h"
#include "game/tutorial/TutorialSave.h"

namespace Quenby::TUTORIAL_SYSTEM {

// The tutorial's own record of the rows that have been bought, which outlasts a rebirth.
class TutorialUnlockerTrigger {
 public:
  static bool IsUnlocked(int storeIdx, int branch, int order, const std::string& ID) {
    return TutorialSave::GetBool(Key(storeIdx, branch, order, ID), false);
  }
  static void SetUnlocked(int storeIdx, int branch, int order, const std::string& ID) {
    TutorialSave::SetBool(Key(storeIdx, branch, order, ID), true);
  }

 private:
  static std::string Key(int storeIdx, int branch, int order, const std::string& ID) {
    return engine::Format("IsUnlocker_{0}_{1}_{2}_{3}", storeIdx, branch, order, ID);
  }
};

}  // namespace Quenby::TUTORIAL_SYSTEM

namespace Tolvane {
using Quenby::TUTORIAL_SYSTEM::TutorialUnlockerTrigger;
}
