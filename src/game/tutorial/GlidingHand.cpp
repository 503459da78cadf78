/*
 * Runs the tutorial hand as one endless routine: Glide grows it in, moves it from point to point,
 * lets Gesture swap the pictures at each, then shrinks and hides it before the next round. Place
 * and MoveTo hide whether it lives on the screen or in the world, so the gliding is written once.
 * PointAt, supplied by the derived class, is asked anew on each frame, so a point that moves is
 * followed.
 */
#include "game/tutorial/GlidingHand.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using engine::Vec3;

// In the units of the hand's space: world units in 3D, screen units for UI.
constexpr float kArrivedWithin = 0.025f;
constexpr float kSecondsPerPointAtSpeedOne = 20;
constexpr float kSmallest = 0.001f;
constexpr float kVanishedShare = 0.01f;

}  // namespace

void HandPointStruct::Describe(engine::Fields<HandPointStruct>& fields) {
  ENGINE_FIELDS(fields, IsDynamicTargetUI, dynamicTargetID, Point, Offset);
  fields.Add<&HandPointStruct::handEventType>("HandEventType");
}

void GlidingHand::Describe(engine::Fields<GlidingHand>& fields) {
  ENGINE_FIELDS(fields, TransformSpace, Points, speed, waitingTime, waitTimeForReplay, normalHand, clickHand, handImage,
                hand);
}

engine::Object* GlidingHand::Visual() const {
  if (TransformSpace == TransformSpaceType::UI) return handImage ? &handImage->GetObject() : nullptr;
  return hand.Get();
}

Vec3 GlidingHand::Place(const engine::Object& self) const {
  if (TransformSpace == TransformSpaceType::ThreeD) return self.Position();
  // The depth is dropped, so a UI PointAt should give z 0 as well; otherwise the distance test in
  // Glide may never be met.
  return Vec3(ui::ScreenPoint(self), 0);
}

void GlidingHand::MoveTo(engine::Object& self, Vec3 place) const {
  if (TransformSpace == TransformSpaceType::ThreeD) return self.SetPosition(place);
  ui::Rect::Of(self).MoveTo(engine::Vec2(place));
}

void GlidingHand::Show(const ui::Sprite& look) const {
  // An unset picture leaves the present one standing.
  if (handImage && look) handImage->SetSprite(look);
}

engine::Routine GlidingHand::Grow(Vec3 full, float toward) {
  engine::Object* visual = Visual();
  for (float t = 0; t < 1 && visual;) {
    // Takes half a second. The blend starts from the scale reached so far, so it closes in faster
    // than a straight one, and the last step, clamped to 1, lands exactly on the goal.
    t += 2 * engine::Time::Delta();
    visual->SetLocalScale(glm::mix(visual->LocalScale(), full * toward, engine::Clamp01(t)));
    co_await engine::NextFrame();
  }
}

engine::Routine GlidingHand::Gesture(HandEventType gesture) {
  switch (gesture) {
    case HandEventType::Normal:
      Show(normalHand);
      break;
    // The pressed picture stays on while the hand glides to the next point, so Holding followed by
    // Normal shows a drag.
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

engine::Routine GlidingHand::Glide(engine::Object& self, Vec3 full) {
  engine::Object* visual = Visual();
  // With no points there is no PointAt(0) to ask for.
  if (Points.empty() || !visual) co_return;
  // A hand that was put away while it waited to play again comes back visible.
  visual->SetActive(true);
  MoveTo(self, PointAt(0));
  visual->SetLocalScale(Vec3(kSmallest));
  co_await Grow(full, 1);
  Show(normalHand);
  for (;;) {
    for (std::size_t i = 0; i < Points.size(); ++i) {
      for (float t = 0; t < 1;) {
        // Since each step blends from where the hand is now, the share left shrinks ever faster.
        // At speed 1 and 60 frames a second, 500 units are covered to within 0.025 in about 2.5
        // seconds, not 20. The speed must be above 0, or t never grows.
        t += engine::Time::Delta() * speed / kSecondsPerPointAtSpeedOne;
        MoveTo(self, glm::mix(Place(self), PointAt(i), engine::Clamp01(t)));
        if (engine::Distance(Place(self), PointAt(i)) < kArrivedWithin) break;
        co_await engine::NextFrame();
      }
      co_await Gesture(Points[i].handEventType);
      co_await engine::Seconds(waitingTime);
    }
    co_await Grow(full, kVanishedShare);
    visual->SetActive(false);
    // Moved while hidden, so the jump back to the first point is not seen.
    MoveTo(self, PointAt(0));
    Show(normalHand);
    co_await engine::Seconds(waitTimeForReplay);
    visual->SetActive(true);
    co_await Grow(full, 1);
    co_await engine::NextFrame();
  }
}

}  // namespace Quenby::TUTORIAL_SYSTEM
