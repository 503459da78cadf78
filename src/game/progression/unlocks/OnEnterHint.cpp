/*
 * Eases the object's local scale towards a target and disables itself on arrival.
 */
#include "game/progression/unlocks/OnEnterHint.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Tolvane {

void OnEnterHint::Describe(engine::Fields<OnEnterHint>& fields) { ENGINE_FIELDS(fields, animScale, duration); }
ENGINE_REGISTER(OnEnterHint);

void OnEnterHint::OnWake() { originalScale = currentScale = targetScale = GetObject().LocalScale(); }

void OnEnterHint::ScaleTowards(engine::Vec3 scale) {
  targetScale = scale;
  SetEnabled(true);
}

void OnEnterHint::OnUpdate() {
  // Each frame covers a share of the gap that is left: with a duration of 0.2, a frame of 0.02 s
  // closes a tenth of it.
  currentScale = engine::Lerp(currentScale, targetScale, engine::Time::Delta() / duration);
  GetObject().SetLocalScale(currentScale);
  if (engine::Distance(currentScale, targetScale) < 0.01f) SetEnabled(false);
}

}  // namespace Tolvane
