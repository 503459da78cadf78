/*
 * Waits for the canvas to be enabled, then turns the banner's share of the screen height into
 * canvas units and resizes the root by it.
 */
#include "game/services/adverts/ScalerForBanner.h"

#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/interface/hud/CanvasScalerForBanner.h"
#include "game/services/adverts/AdManager.h"

namespace Tolvane {

ENGINE_REGISTER(ScalerForBanner);

engine::Routine ScalerForBanner::ResizeOnceShown() {
  const engine::Ref<ui::Canvas> canvas = GetObject().Require<ui::Canvas>();
  co_await engine::Until([&] { return canvas->Enabled(); });
  // A banner of 150 pixels on a screen 1500 high is a share of 0.1, or 80 units of a canvas 800
  // high.
  const float share = AdManager::Instance()->bannerOffsetY / engine::Screen::Instance().Size().y;
  Misc::CanvasScalerForBanner::ResizeRootRectTransform(*canvas, canvas->Size().y * share);
}

}  // namespace Tolvane
