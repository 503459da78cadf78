#include "game/debug/TestDynamicHand.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using engine::Vec3;

constexpr float kArrivedWithin = 0.025f;
constexpr float kSecondsPerPointAtSpeedOne = 20;
constexpr float kSmallest = 0.001f;
constexpr float kVanishedShare = 0.01f;

}  // namespace

void TestDynamicHand::Describe(engine::Fields<TestDynamicHand>& fields) {
  ENGINE_FIELDS(fields, TransformSpace, Points, speed, waitingTime, waitTimeForReplay, normalHand, clickHand, handImage,
                hand);
}
ENGINE_REGISTER(TestDynamicHand);

void TestDynamicHand::OnEnable() {
  loop.Stop();
  loop = StartRoutine(Loop());
}

engine::Object* TestDynamicHand::Visual() const {
  if (TransformSpace == TransformSpaceType::UI) return handImage ? &handImage->GetObject() : nullptr;
  return hand.Get();
}

Vec3 TestDynamicHand::PointAt(std::size_t index) const {
  const HandPointStruct& point = Points[index];
  if (!point.Point) throw engine::NullReference("a point of the test hand has gone");
  // An element of the interface stands where its rectangle is, which is not its object's pose.
  const ui::Rect* rect = point.Point->Get<ui::Rect>();
  return (rect ? rect->Position() : point.Point->Position()) + point.Offset;
}

Vec3 TestDynamicHand::Place() const {
  if (TransformSpace == TransformSpaceType::ThreeD) return GetObject().Position();
  return Vec3(ui::ScreenPoint(GetObject()), 0);
}

void TestDynamicHand::MoveTo(Vec3 place) {
  if (TransformSpace == TransformSpaceType::ThreeD) return GetObject().SetPosition(place);
  ui::Rect::Of(GetObject()).MoveTo(engine::Vec2(place));
}

void TestDynamicHand::Show(const ui::Sprite& look) {
  if (handImage && look) handImage->SetSprite(look);
}

engine::Routine TestDynamicHand::Grow(Vec3 full, float toward) {
  engine::Object* visual = Visual();
  for (float t = 0; t < 1 && visual;) {
    t += 2 * engine::Time::Delta();
    visual->SetLocalScale(glm::mix(visual->LocalScale(), full * toward, engine::Clamp01(t)));
    co_await engine::NextFrame();
  }
}

engine::Routine TestDynamicHand::Gesture(HandEventType gesture) {
  const bool taps = gesture == HandEventType::Click || gesture == HandEventType::DoubleClick;
  Show(gesture == HandEventType::Normal ? normalHand : clickHand);
  if (!taps) co_return;
  co_await engine::Seconds(0.25);
  Show(normalHand);
  if (gesture != HandEventType::DoubleClick) co_return;
  co_await engine::Seconds(0.15);
  Show(clickHand);
  co_await engine::Seconds(0.25);
  Show(normalHand);
}

engine::Routine TestDynamicHand::Loop() {
  engine::Object* visual = Visual();
  if (Points.empty() || !visual) co_return;
  // The full size is what the hand has as it is switched on.
  Vec3 full = visual->LocalScale();
  visual->SetActive(true);
  MoveTo(PointAt(0));
  visual->SetLocalScale(Vec3(kSmallest));
  co_await Grow(full, 1);
  Show(normalHand);
  for (;;) {
    for (std::size_t i = 0; i < Points.size(); ++i) {
      for (float t = 0; t < 1;) {
        t += engine::Time::Delta() * speed / kSecondsPerPointAtSpeedOne;
        MoveTo(glm::mix(Place(), PointAt(i), engine::Clamp01(t)));
        if (engine::Distance(Place(), PointAt(i)) < kArrivedWithin) break;
        co_await engine::NextFrame();
      }
      co_await Gesture(Points[i].handEventType);
      co_await engine::Seconds(waitingTime);
    }
    co_await Grow(full, kVanishedShare);
    visual->SetActive(false);
    MoveTo(PointAt(0));
    Show(normalHand);
    co_await engine::Seconds(waitTimeForReplay);
    visual->SetActive(true);
    co_await Grow(full, 1);
    co_await engine::NextFrame();
  }
}

}  // namespace Quenby::TUTORIAL_SYSTEM
