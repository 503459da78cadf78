#pragma once

#include "game/interface/popups/PopCanvasPanelBase.h"

namespace Tolvane {

class Unlockable;

// Lets the player pick the look of a shelf that has just gone up a level.
class ChoseUpgradeCanvas final : public PopCanvasPanelBase {
 public:
  void Init(Unlockable& upgradeTarget);
};

}  // namespace Tolvane
