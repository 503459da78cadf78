#pragma once

#include "engine/core/Component.h"

namespace Tolvane::TopUI {

// Shows the player where the next pads are.
class CompassButton final : public engine::Component {
 public:
  static void Describe(engine::Fields<CompassButton>& fields);

  void OnClick();
};

}  // namespace Tolvane::TopUI
