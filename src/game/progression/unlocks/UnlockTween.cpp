/*
 * Grows its object from zero to the scale read on waking, killing any growth still running when
 * enabled again.
 */
#include "game/progression/unlocks/UnlockTween.h"

#include "engine/core/Fields.h"

namespace Tolvane {

ENGINE_REGISTER(UnlockTween);

void UnlockTween::OnWake() { _localScale = GetObject().LocalScale(); }

void UnlockTween::OnEnable() {
  growth.Kill();
  GetObject().SetLocalScale(engine::Vec3(0));
  growth = tween::Scale(GetObject(), _localScale, 0.5f).Ease(tween::Ease::OutBounce);
}

}  // namespace Tolvane
