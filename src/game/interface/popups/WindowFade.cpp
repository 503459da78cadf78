/*
 * Turns a side into a unit direction, and feeds a callback an eased presence frame by frame, which
 * PopCanvasPanelBase uses for its alpha and slide.
 */
#include "game/interface/popups/WindowFade.h"

#include "engine/core/Time.h"
#include "game/util/MathUtil.h"

namespace Tolvane {

namespace MathUtil = Pendrel::Util::MathUtil;

engine::Vec2 GetFadeInDirection(FadeInDirection side) {
  switch (side) {
    case FadeInDirection::FromLeft:
      return {1, 0};
    case FadeInDirection::FromRight:
      return {-1, 0};
    case FadeInDirection::FromDown:
      return {0, 1};
    default:
      return {0, -1};
  }
}

engine::Routine Appear(float seconds, std::function<void(float presence)> show) {
  // A duration of zero skips the loop, and with it the division, and goes straight to the final
  // value.
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
    show(MathUtil::EaseInSine(elapsed / seconds));
    co_await engine::NextFrame();
  }
  show(1);
}

engine::Routine Vanish(float seconds, std::function<void(float presence)> show) {
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
    show(1 - MathUtil::EaseOutSine(elapsed / seconds));
    co_await engine::NextFrame();
  }
  show(0);
}

}  // namespace Tolvane
