#include "game/tutorial/TutorialModule_DynamicHand.h"

#include "engine/camera/Camera.h"
#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/tutorial/IdentityTransform.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using engine::Vec3;

constexpr float kArrivedWithin = 0.025f;
constexpr float kSecondsPerPointAtSpeedOne = 20;
constexpr float kSmallest = 0.001f;
constexpr float kVanishedShare = 0.01f;

}  // namespace

void HandPointStruct::Describe(engine::Fields<HandPointStruct>& fields) {
  ENGINE_FIELDS(fields, IsDynamicTargetUI, dynamicTargetID, Point, Offset);
  fields.Add<&HandPointStruct::handEventType>("HandEventType");
}

void TutorialModule_DynamicHand::Describe(engine::Fields<TutorialModule_DynamicHand>& fields) {
  fields.Inherit<TutorialModule>();
  ENGINE_FIELDS(fields, TransformSpace, Points, speed, waitingTime, waitTimeForReplay, normalHand, clickHand, handImage,
                hand);
}
ENGINE_REGISTER(TutorialModule_DynamicHand);

void TutorialModule_DynamicHand::OnWake() {
  if (engine::Object* visual = Visual()) handScale = visual->LocalScale();
}

engine::Object* TutorialModule_DynamicHand::Visual() const {
  if (TransformSpace == TransformSpaceType::UI) return handImage ? &handImage->GetObject() : nullptr;
  return hand.Get();
}

engine::Routine TutorialModule_DynamicHand::ActiveTheModuleEnum() {
  loop.Stop();
  loop = StartRoutine(StartLoop());
  co_await engine::EndOfFrame();
}

Vec3 TutorialModule_DynamicHand::PointAt(std::size_t index) const {
  const HandPointStruct& point = Points[index];
  if (!point.Point) throw engine::NullReference("a point of the tutorial hand has gone");
  if (inWorld[index]) return engine::Camera::Main()->WorldToScreen(point.Point->Position()) + point.Offset;
  return Vec3(ui::ScreenPoint(*point.Point), 0) + point.Offset;
}

Vec3 TutorialModule_DynamicHand::Place() const {
  if (TransformSpace == TransformSpaceType::ThreeD) return GetObject().Position();
  return Vec3(ui::ScreenPoint(GetObject()), 0);
}

void TutorialModule_DynamicHand::MoveTo(Vec3 place) {
  if (TransformSpace == TransformSpaceType::ThreeD) return GetObject().SetPosition(place);
  ui::Rect::Of(GetObject()).MoveTo(engine::Vec2(place));
}

void TutorialModule_DynamicHand::Show(const ui::Sprite& look) {
  if (handImage && look) handImage->SetSprite(look);
}

engine::Routine TutorialModule_DynamicHand::Grow(float toward) {
  engine::Object* visual = Visual();
  for (float t = 0; t < 1 && visual;) {
    t += 2 * engine::Time::Delta();
    visual->SetLocalScale(glm::mix(visual->LocalScale(), handScale * toward, engine::Clamp01(t)));
    co_await engine::NextFrame();
  }
}

engine::Routine TutorialModule_DynamicHand::Gesture(HandEventType gesture) {
  switch (gesture) {
    case HandEventType::Normal:
      Show(normalHand);
      break;
    case HandEventType::Holding:
      Show(clickHand);
      break;
    case HandEventType::Click:
      Show(clickHand);
      co_await engine::Seconds(0.25);
      Show(normalHand);
      break;
    case HandEventType::DoubleClick:
      Show(clickHand);
      co_await engine::Seconds(0.25);
      Show(normalHand);
      co_await engine::Seconds(0.15);
      Show(clickHand);
      co_await engine::Seconds(0.25);
      Show(normalHand);
      break;
  }
}

engine::Routine TutorialModule_DynamicHand::StartLoop() {
  inWorld.clear();
  for (HandPointStruct& point : Points) {
    if (point.IsDynamicTargetUI) point.Point = Utilities::GetTransformByID(point.dynamicTargetID);
    if (!point.Point) throw engine::NullReference("the tutorial hand has no object tagged " + point.dynamicTargetID);
    const auto* canvas = point.Point->GetInParents<ui::Canvas>();
    if (!canvas) throw engine::InvalidOperation("a point of the tutorial hand lies under no canvas");
    inWorld.push_back(canvas->mode == ui::Canvas::Mode::World);
  }
  if (Points.empty()) co_return;
  engine::Object* visual = Visual();
  if (!visual) co_return;
  // A hand that was put away while it waited to play again comes back visible.
  visual->SetActive(true);

  MoveTo(PointAt(0));
  visual->SetLocalScale(Vec3(kSmallest));
  co_await Grow(1);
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
    co_await Grow(kVanishedShare);
    visual->SetActive(false);
    MoveTo(PointAt(0));
    Show(normalHand);
    co_await engine::Seconds(waitTimeForReplay);
    visual->SetActive(true);
    co_await Grow(1);
    co_await engine::NextFrame();
  }
}

}  // namespace Quenby::TUTORIAL_SYSTEM
