#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tolvane {

namespace Brimwork::Interactables {
class Unlocker;
}

// The bubble over a pad that the player cannot go on paying. It offers to finish the pad for diamonds and, where the
// pad wants goods, to cover some of what is missing for an advert.
class UseGemUnlockPanel final : public engine::Component {
 public:
  using Unlocker = Brimwork::Interactables::Unlocker;

  void Open(Unlocker& unlocker);
  void Close();
  bool IsShowing() const;
};

}  // namespace Tolvane
