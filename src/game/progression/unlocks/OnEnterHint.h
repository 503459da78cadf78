#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tolvane {

// Swells a zone's marking while someone stands in it. It is enabled only while it moves, so it is authored disabled.
class OnEnterHint final : public engine::Component {
 public:
  static void Describe(engine::Fields<OnEnterHint>& fields);

  void Play() { ScaleTowards(originalScale * animScale); }
  void Reset() { ScaleTowards(originalScale); }

 private:
  void OnWake() override;
  void OnUpdate() override;

  void ScaleTowards(engine::Vec3 scale);

  float animScale = 1.2f;
  float duration = 0.2f;

  engine::Vec3 originalScale{1};
  engine::Vec3 currentScale;
  engine::Vec3 targetScale;
};

}  // namespace Tolvane
