/*
 * Drives a bar's fade and slide with one paused, reusable tween, whose value runs from 0 at rest
 * to 1 when gone. Attach must come before Enable, since it supplies the references and the resting
 * height.
 */
#include "game/interface/hud/HudBar.h"

#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"

namespace Tolvane {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideHeight = 300;

}  // namespace

void HudBar::Attach(ui::Group& bar) {
  group = bar;
  rect = ui::Rect::Of(bar.GetObject());
  restY = rect->at.y;
  BuildTween();
}

void HudBar::Enable(bool enable, bool isFade) {
  // The map kills every tween as it switches stores.
  if (!leaving.IsActive()) BuildTween();
  // Input changes at once, even while the fade still runs.
  group->interactable = group->blocksRaycasts = enable;
  if (!isFade) {
    leaving.Rewind();
    rect->at.y = restY;
    group->alpha = enable ? 1 : 0;
  } else if (enable) {
    leaving.GoTo(kSlideSeconds);
    leaving.SmoothRewind();
  } else {
    leaving.Restart();
  }
}

void HudBar::BuildTween() {
  leaving = tween::Drive(*group, kSlideSeconds, [this](float gone) {
    group->alpha = 1 - gone;
    rect->at.y = restY + kSlideHeight * gone;
  });
  leaving.Keep().Pause();
}

}  // namespace Tolvane
