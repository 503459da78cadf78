#pragma once

#include "game/boot/LoadableBehaviourBase.h"

namespace Tolvane {

// The last step of the boot: opens the store that the player visited last.
class SceneLoader : public LoadableBehaviourBase {
 protected:
  // Reports when the load ends, should this step have outlived it.
  void LoadStore(int levelID);

 private:
  void OnLoadStart() override;
};

}  // namespace Tolvane
