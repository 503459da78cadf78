#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Tolvane {

// Bounces its object up to size whenever it is enabled.
class UnlockTween final : public engine::Component {
  void OnWake() override;
  void OnEnable() override;

  engine::Vec3 _localScale;
  tween::Tween growth;
};

}  // namespace Tolvane
