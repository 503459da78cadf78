#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"

namespace ui {
namespace {

using engine::Time;

constexpr float kPullPastEnd = 0.35f;
// Rates of exponential decay, a second.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kRestSpeed = 20;
// A finger that rests this long before it lifts flings nothing.
constexpr float kFlingWindow = 0.08f;

}  // namespace

void ScrollView::Describe(engine::Fields<ScrollView>& fields) {
  ENGINE_FIELDS(fields, content, horizontal, scrollable);
}
ENGINE_REGISTER(ScrollView);

float ScrollView::NormalizedPosition() const {
  const float fromStart = engine::InverseLerp(0, Travel(), Offset());
  return horizontal ? fromStart : 1 - fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset(Travel() * engine::Clamp01(horizontal ? position : 1 - position));
}

void ScrollView::StopMovement() {
  coasting.Stop();
  speed = 0;
}

void ScrollView::OnDrag(engine::Vec2 fromScreenPoint, engine::Vec2 toScreenPoint) {
  const Placement place = PlacementOf(GetObject());
  const auto from = place.LocalPoint(fromScreenPoint), to = place.LocalPoint(toScreenPoint);
  if (!scrollable || !from || !to || !Group::AllowsInteraction(GetObject())) return;
  coasting.Stop();
  held = true;
  const bool pastEnd = Offset() < 0 || Offset() > Travel();
  const float step = (horizontal ? from->x - to->x : to->y - from->y) * (pastEnd ? kPullPastEnd : 1);
  if (Time::UnscaledDelta() > 0) speed = engine::Lerp(speed, step / Time::UnscaledDelta(), 0.5f);
  lastDragTime = Time::Unscaled();
  SetOffset(Offset() + step);
}

void ScrollView::OnDragEnd() {
  held = false;
  if (Time::Unscaled() - lastDragTime > kFlingWindow) speed = 0;
  coasting.Stop();
  coasting = StartLastingRoutine(Coast());
}

// Content that shrinks under a list at rest, or grows less than it was scrolled, leaves the list past its end: it
// comes back as if let go there, so no gap stays where the rows were. A list at its start is never past its end, so
// that one is not measured.
void ScrollView::OnLateUpdate() {
  if (held || coasting.Running()) return;
  const float offset = Offset();
  if (offset == 0 || (offset > 0 && offset <= Travel())) return;
  coasting = StartLastingRoutine(Coast());
}

engine::Routine ScrollView::Coast() {
  for (;;) {
    const float within = std::clamp(Offset(), 0.f, Travel()), beyond = Offset() - within;
    if (std::abs(speed) < kRestSpeed && std::abs(beyond) < 1) {
      speed = 0;
      co_return SetOffset(within);
    }
    const float seconds = Time::Delta();
    speed *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpringBack) * seconds);
    SetOffset(within + beyond * std::exp(-kSpringBack * seconds) + speed * seconds);
    co_await engine::NextFrame();
  }
}

float ScrollView::Travel() const {
  const engine::Vec2 excess = content->Size() - SizeOf(GetObject());
  return std::max(horizontal ? excess.x : excess.y, 0.f);
}

float ScrollView::Offset() const { return horizontal ? -content->at.x : content->at.y; }

void ScrollView::SetOffset(float offset) {
  if (offset == Offset()) return;
  (horizontal ? content->at.x : content->at.y) = horizontal ? -offset : offset;
  if (!onScrolled.Empty()) onScrolled.Emit(NormalizedPosition());
}

}  // namespace ui
