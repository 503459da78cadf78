/*
 * Leads the player to a thief who is stealing, with an icon, an arrow and a progress bar that
 * follow him on each update. While he is on the screen the icon stands over his head; otherwise it
 * sits on the edge of the usable area, in his direction. A click turns the camera to him. Each
 * update and click asks anew whether anyone is stealing.
 */
#include "game/interface/hud/ThiefIndicator.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClearView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/ThiefAssigner.h"

namespace Tolvane {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kAboveHead{0, 2.8f, 0};
constexpr float kEdgeTolerance = 0.1f;
constexpr float kLookSeconds = 1;

// The arrow's turn that points it that way.
Vec3 TurnedToward(Vec2 direction) { return {0, 0, std::atan2(direction.y, direction.x) / engine::kDegreesToRadians}; }

// Null unless one of its thieves is stealing.
const Brimwork::Workers::ThiefAssigner* ThievesAtWork() {
  const Brimwork::Workers::ThiefAssigner* thieves = StaffManager::Instance().thiefAssigner;
  return thieves && thieves->HasThiefStealing() ? thieves : nullptr;
}

}  // namespace

void ThiefIndicator::Describe(engine::Fields<ThiefIndicator>& fields) {
  ENGINE_FIELDS(fields, icon, arrow, movementBounds, edgeOffset, WithinRangeIconPositionBias, WithinRangeArrowRotation,
                bar, button);
}
ENGINE_REGISTER(ThiefIndicator);

// Follows a ray from inside the box to its border, trying the left or right edge before the bottom
// or top. In a box from (0, 0) to (100, 50), a ray from (50, 25) along (0.6, 0.8) meets x = 100 at
// a height of about 91.7, which is outside, so the top edge gives (68.75, 50). A zero direction
// gives (0, 0).
Vec2 ThiefIndicator::FindIntersection(const ui::Box& rect, Vec2 origin, Vec2 direction) {
  const auto hit = [&](int axis) {
    const float edge = direction[axis] < 0 ? rect.min[axis] : rect.max[axis];
    return origin + direction * ((edge - origin[axis]) / direction[axis]);
  };
  if (direction.x != 0 && IsPointOnRectangle(hit(0), rect, kEdgeTolerance)) return hit(0);
  if (direction.y < 0 && IsPointOnRectangle(hit(1), rect, kEdgeTolerance)) return hit(1);
  return direction.y > 0 ? hit(1) : Vec2(0);
}

// Points inside count too. The tolerance allows for rounding, which can put a point computed for
// an edge just outside it.
bool ThiefIndicator::IsPointOnRectangle(Vec2 point, const ui::Box& rect, float tolerance) {
  return rect.Grown(tolerance).Contains(point);
}

void ThiefIndicator::OnStart() { button->onClick.Add(*this, &ThiefIndicator::OnClick); }

void ThiefIndicator::OnUpdate() {
  const auto* thieves = ThievesAtWork();
  icon->GetObject().SetActive(thieves != nullptr);
  if (thieves) PointAt(thieves->GetThiefStealingPos(), thieves->GetThiefStealingProgress());
}

void ThiefIndicator::PointAt(Vec3 thief, float progress) {
  const engine::Camera& camera = *engine::Camera::Main();
  const Vec2 screen = engine::Screen::Instance().Size();
  const Vec3 point = camera.WorldToScreen(thief);
  const ui::Box clear = ui::ClearFor(icon->GetObject());
  bar->SetFill(progress);
  // The depth test is needed because a point behind the camera can still project to coordinates
  // within the screen.
  const bool onScreen = point.z > 0 && point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
  if (!onScreen) return PinToEdge(point, clear);
  // The bias is a share of the screen: 0.05 across a width of 1000 moves the icon by 50.
  const Vec2 overHead = Vec2(camera.WorldToScreen(thief + kAboveHead)) + Vec2(WithinRangeIconPositionBias) * screen;
  const Vec2 at = glm::clamp(overHead, clear.min, clear.max);
  icon->MoveTo(at);
  // Held back from the buttons, it points at him from where it stands.
  arrow->SetLocalEuler(at == overHead ? WithinRangeArrowRotation : TurnedToward(Vec2(point) - at));
}

void ThiefIndicator::PinToEdge(Vec3 screenPoint, const ui::Box& clear) {
  const Vec2 screen = engine::Screen::Instance().Size();
  const auto corners = movementBounds->Corners();
  ui::Box track =
      ui::Box{Vec2(0, corners[0].y) + edgeOffset * screen, Vec2(screen.x, corners[1].y) - edgeOffset * screen}.Within(
          clear);
  // If the insets and the clear area leave nothing in common, the clear area alone serves.
  if (track.IsEmpty()) track = clear;
  // The ray has to start inside the track to meet its border, hence the clamp.
  const Vec2 centre = glm::clamp(Vec2(movementBounds->Position()), track.min, track.max);
  // What lies behind the camera is projected to the opposite side.
  const Vec2 direction = engine::Normalized(Vec2(screenPoint) - centre) * (screenPoint.z > 0 ? 1.f : -1.f);
  icon->MoveTo(FindIntersection(track, centre, direction));
  arrow->SetLocalEuler(TurnedToward(direction));
}

void ThiefIndicator::OnClick() const {
  const auto* thieves = ThievesAtWork();
  // He may have stopped stealing since the icon was last updated.
  if (!thieves) return;
  UnlockManager& unlocks = *InstanceManager::Instance()->unlockManager;
  unlocks.CameraAnim(unlocks.ConvertPosToTransform(thieves->GetThiefStealingPos()), kLookSeconds);
}

}  // namespace Tolvane
