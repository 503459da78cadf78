#include "engine/camera/Framing.h"

#include <limits>

#include "engine/core/Fields.h"

namespace engine {
namespace {

struct KeptInView {
  std::vector<Ref<KeepInView>> enabled;
};

// The view strays no further than this from its subject to bring other things out, so that the player never feels left
// behind.
constexpr float kFarthestMove = 0.3f;
// Room round the subject: moving the view brings things nearer or takes them further off, which changes their size and
// place on screen a little.
constexpr float kSubjectRoom = 0.01f;
// The thinnest band of overlay that is worth moving the view for.
constexpr float kThinnestBand = 0.05f;

float ShiftAlong(int axis, Sighting subject, std::span<const Sighting> things, const ClearArea& clear) {
  const float low = clear.min[axis];
  const float high = clear.max[axis];
  int leading = std::numeric_limits<int>::min();
  float towardsHigh = 0;
  float towardsLow = 0;
  for (const Sighting& thing : things) {
    const float at = thing.at[axis];
    const float half = thing.half[axis];
    // Somewhere that the player is sent pulls in full while any of it is on screen.
    const float reach = thing.priority > std::max(subject.priority, 0) ? half : 0;
    float up = 0, down = 0;
    if (at + half > high) {
      const float band = std::max(1 - high, kThinnestBand);
      up = (at + half - high) * std::clamp((1 + band + reach - at) / band, 0.0f, 1.0f);
    }
    if (at - half < low) {
      const float band = std::max(low, kThinnestBand);
      down = (low - at + half) * std::clamp((at + reach + band) / band, 0.0f, 1.0f);
    }
    if ((up <= 0 && down <= 0) || thing.priority < leading) continue;
    if (thing.priority > leading) towardsHigh = towardsLow = 0, leading = thing.priority;
    towardsHigh = std::max(towardsHigh, up);
    towardsLow = std::max(towardsLow, down);
  }
  float shift = towardsHigh - towardsLow;
  // What outranks the pull and stands in the clear stays there.
  for (const Sighting& thing : things) {
    const float at = thing.at[axis];
    const float half = thing.half[axis];
    if (thing.priority <= leading || at - half < low || at + half > high) continue;
    shift = std::clamp(shift, at + half - high, at - half - low);
  }
  const bool sent = leading > std::max(subject.priority, 0);
  if (!sent) shift = std::clamp(shift, -kFarthestMove, kFarthestMove);
  // The subject, all of it, stays in the clear, even where that takes the view further.
  const float least = subject.at[axis] + subject.half[axis] + kSubjectRoom - high;
  const float most = subject.at[axis] - subject.half[axis] - kSubjectRoom - low;
  if (least > most) return (least + most) / 2;
  return std::clamp(shift, least, most);
}

}  // namespace

void KeepInView::Describe(Fields<KeepInView>& fields) { ENGINE_FIELDS(fields, radius, priority); }
ENGINE_REGISTER(KeepInView);

std::span<const Ref<KeepInView>> KeepInView::All() { return State<KeptInView>().enabled; }

void KeepInView::OnEnable() { State<KeptInView>().enabled.emplace_back(this); }

void KeepInView::OnDisable() { std::erase(State<KeptInView>().enabled, this); }

Sighting Together(Sighting a, Sighting b) {
  const Vec2 low = glm::min(a.at - a.half, b.at - b.half), high = glm::max(a.at + a.half, b.at + b.half);
  return {(low + high) / 2.0f, (high - low) / 2.0f, std::max(a.priority, b.priority)};
}

Vec2 ClearingShift(Sighting subject, std::span<const Sighting> things, const ClearArea& clear) {
  return {ShiftAlong(0, subject, things, clear), ShiftAlong(1, subject, things, clear)};
}

}  // namespace engine
