#pragma once

#include <limits>

#include "game/util/Singleton.h"

namespace Tolvane::Misc {

// The back key closes whatever is on top, and asks whether to leave the game when nothing is. Held, it repeats.
class BackButtonManager final : public Ovra::Util::DontDestroySingleton<BackButtonManager> {
 public:
  static void OnBackButton();

  bool RunsWhileHeld() const override { return true; }

 private:
  void OnUpdate() override;

  float lastEscButtonTime = std::numeric_limits<float>::lowest();
};

}  // namespace Tolvane::Misc
