/*
 * Resolves the points of a gliding hand and turns them into screen positions. On each switch-on
 * StartLoop finds every point's object and notes whether its canvas lies in the world, then hands
 * over to Glide; PointAt relies on those notes, which run parallel to Points.
 */
#include "game/tutorial/TutorialModule_DynamicHand.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/tutorial/IdentityTransform.h"

namespace Quenby::TUTORIAL_SYSTEM {

void TutorialModule_DynamicHand::Describe(engine::Fields<TutorialModule_DynamicHand>& fields) {
  fields.Inherit<TutorialModule>();
  fields.Inherit<GlidingHand>();
}
ENGINE_REGISTER(TutorialModule_DynamicHand);

void TutorialModule_DynamicHand::OnWake() {
  // Without a visual the scale stays at 1.
  if (engine::Object* visual = Visual()) handScale = visual->LocalScale();
}

engine::Routine TutorialModule_DynamicHand::ActiveTheModuleEnum() {
  // ActiveTheModule can start this routine again without a switch-off, and two loops would then
  // pull the same hand about.
  loop.Stop();
  loop = StartRoutine(StartLoop());
  co_await engine::EndOfFrame();
}

engine::Vec3 TutorialModule_DynamicHand::PointAt(std::size_t index) const {
  const HandPointStruct& point = Points[index];
  if (!point.Point) throw engine::NullReference("a point of the tutorial hand has gone");
  // The offset is added after the projection, so it counts in screen units for both kinds of
  // point.
  if (inWorld[index]) return engine::Camera::Main()->WorldToScreen(point.Point->Position()) + point.Offset;
  return engine::Vec3(ui::ScreenPoint(*point.Point), 0) + point.Offset;
}

engine::Routine TutorialModule_DynamicHand::StartLoop() {
  // Notes left from an earlier run would shift the new ones away from their points' indices.
  inWorld.clear();
  for (HandPointStruct& point : Points) {
    if (point.IsDynamicTargetUI) point.Point = Utilities::GetTransformByID(point.dynamicTargetID);
    // Covers authored points too, not just those looked up by id. A throw here comes before Glide,
    // so the hand never sets out with a point missing.
    if (!point.Point) throw engine::NullReference("the tutorial hand has no object tagged " + point.dynamicTargetID);
    const auto* canvas = point.Point->GetInParents<ui::Canvas>();
    if (!canvas) throw engine::InvalidOperation("a point of the tutorial hand lies under no canvas");
    inWorld.push_back(canvas->mode == ui::Canvas::Mode::World);
  }
  co_await Glide(GetObject(), handScale);
}

}  // namespace Quenby::TUTORIAL_SYSTEM
