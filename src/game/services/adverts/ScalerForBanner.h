#pragma once

#include "engine/core/Component.h"

namespace Tolvane {

// Raises its canvas above the banner, once, when that canvas is first shown.
class ScalerForBanner final : public engine::Component {
  void OnStart() override { StartRoutine(ResizeOnceShown()); }
  engine::Routine ResizeOnceShown();
};

}  // namespace Tolvane
