/*
 * Sets which screen dimension a canvas scales with, from the screen's proportions, and separately
 * shrinks content to leave room for margins.
 */
#include "game/util/CanvasAdapter.h"

#include "engine/core/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace Tolvane {

BOOST_DESCRIBE_ENUM(CanvasAdapter::MatchTypeEnum, ShowAllContent, FillScreen)

void CanvasAdapter::Describe(engine::Fields<CanvasAdapter>& fields) { ENGINE_FIELDS(fields, MatchType); }
ENGINE_REGISTER(CanvasAdapter);

bool CanvasAdapter::IsPad() {
  const float aspect = engine::Screen::Instance().Aspect();
  // The larger of the ratio and its inverse ignores orientation: 16:9 gives 1.78 and passes, 20:9
  // gives 2.22 and does not.
  return std::max(aspect, 1 / aspect) <= TriggerRatio;
}

void CanvasAdapter::SetMatchHeight(bool matchHeight) {
  // FillScreen inverts the request: asked for height, ShowAllContent sets 1 and FillScreen 0.
  GetObject().Require<ui::Canvas>().match = matchHeight == (MatchType == MatchTypeEnum::ShowAllContent) ? 1 : 0;
}

void CanvasContentAdapter::Describe(engine::Fields<CanvasContentAdapter>& fields) {
  ENGINE_FIELDS(fields, trans_Content, trans_Canvas);
  fields.Operation<&CanvasContentAdapter::SetContentPos>("SetContentPos");
}
ENGINE_REGISTER(CanvasContentAdapter);

void CanvasContentAdapter::SetContentPos() {
  if (!trans_Content) return;
  const float height = trans_Canvas->Require<ui::Canvas>().Size().y;
  const float free = height - ui::Rect::Of(GetObject()).margin.Sum().y;
  // A height of 2000 with margins of 200 scales to 0.9.
  trans_Content->SetLocalScale(engine::Vec3(engine::Clamp01(free / height)));
}

}  // namespace Tolvane
