#include "game/debug/TestDynamicHand.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/ui/Rect.h"

namespace Quenby::TUTORIAL_SYSTEM {

void TestDynamicHand::Describe(engine::Fields<TestDynamicHand>& fields) { fields.Inherit<GlidingHand>(); }
ENGINE_REGISTER(TestDynamicHand);

void TestDynamicHand::OnEnable() {
  loop.Stop();
  loop = StartRoutine(Loop());
}

engine::Vec3 TestDynamicHand::PointAt(std::size_t index) const {
  const HandPointStruct& point = Points[index];
  if (!point.Point) throw engine::NullReference("a point of the test hand has gone");
  // An element of the interface stands where its rectangle is, which is not its object's pose.
  const ui::Rect* rect = point.Point->Get<ui::Rect>();
  return (rect ? rect->Position() : point.Point->Position()) + point.Offset;
}

// The full size is what the hand has as it is switched on.
engine::Routine TestDynamicHand::Loop() {
  engine::Object* visual = Visual();
  if (!visual) co_return;
  co_await Glide(GetObject(), visual->LocalScale());
}

}  // namespace Quenby::TUTORIAL_SYSTEM
