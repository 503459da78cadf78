#include "engine/camera/Framing.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {
namespace {

struct KeptInView {
  std::vector<Ref<KeepInView>> enabled;
};

// The view strays no further than this from its subject to bring other things out, so that whoever plays never feels
// left behind.
constexpr float kFarthestMove = 0.3f;
// Room round the subject: moving the view brings things nearer or takes them further off, which changes their size and
// place on screen a little.
constexpr float kSubjectRoom = 0.01f;
// The thinnest band of overlay that is worth moving the view for.
constexpr float kThinnestBand = 0.05f;

// A range of moves of the view along one axis.
struct Moves {
  float least;
  float most;

  float Nearest(float move) const { return std::clamp(move, least, most); }
};

// The moves that keep something wholly in the clear, with room to spare; for something too big for it, the one that
// centres it.
Moves Keeping(float at, float half, float room, float low, float high) {
  const float least = at + half + room - high, most = at - half - room - low;
  if (least > most) return {(least + most) / 2, (least + most) / 2};
  return {least, most};
}

// What is kept of the moves that may be made, where it meets the wish, or else where it comes nearest the wish.
Moves Narrowed(Moves kept, Moves wish) {
  if (wish.least > kept.most) return {kept.most, kept.most};
  if (wish.most < kept.least) return {kept.least, kept.least};
  return {std::max(kept.least, wish.least), std::min(kept.most, wish.most)};
}

// A loosening hold lets the thing lie under the overlay by up to this share of the screen for each step towards
// letting go, so that it takes hold of the view gradually as it comes within reach.
constexpr float kLooseHold = 0.1f;

// The moves among those kept that bring the held things best into the clear: those that keep every one of them there
// where such moves exist, and otherwise the one where the sum of how far each is covered, squared and weighed by how
// firmly it is held, is least. That one moves smoothly as the things and their holds do, so two things on opposite
// sides that do not fit together share the view by how firmly each is held, rather than taking it in turns.
Moves BestForTheHeld(Moves kept, std::span<const std::pair<Moves, float>> held) {
  if (held.empty()) return kept;
  // How steeply the covering grows with the move; it never falls as the move grows.
  const auto steepness = [&](float move) {
    float sum = 0;
    for (const auto& [keeps, firmness] : held)
      sum += firmness * (std::max(move - keeps.most, 0.f) - std::max(keeps.least - move, 0.f));
    return sum;
  };
  // The first move, going up, at which the steepness is no longer below zero, or no longer zero.
  const auto firstMove = [&](bool beyondZero) {
    const auto past = [&](float move) { return beyondZero ? steepness(move) > 0 : steepness(move) >= 0; };
    if (past(kept.least)) return kept.least;
    if (!past(kept.most)) return kept.most;
    float low = kept.least, high = kept.most;
    for (int step = 0; step < 24; ++step) (past((low + high) / 2) ? high : low) = (low + high) / 2;
    return high;
  };
  return {firstMove(false), firstMove(true)};
}

float ShiftAlong(int axis, Sighting subject, std::span<const Sighting> things, const ClearArea& clear,
                 const Clearing& hold) {
  const float low = clear.min[axis];
  const float high = clear.max[axis];
  int leading = std::numeric_limits<int>::min();
  float towardsHigh = 0;
  float towardsLow = 0;
  // How far the view may go on beyond the pull and keep what pulls it in the clear.
  float roomHigh = std::numeric_limits<float>::max();
  float roomLow = std::numeric_limits<float>::lowest();
  for (const Sighting& thing : things) {
    const float at = thing.at[axis];
    const float half = thing.half[axis];
    // A goal that the subject is sent to pulls in full while any of it is on screen.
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
    if (thing.priority > leading) {
      towardsHigh = towardsLow = 0, leading = thing.priority;
      roomHigh = std::numeric_limits<float>::max(), roomLow = std::numeric_limits<float>::lowest();
    }
    const Moves keeps = Keeping(at, half, 0, low, high);
    if (up > 0) towardsHigh = std::max(towardsHigh, up), roomHigh = std::min(roomHigh, keeps.most);
    if (down > 0) towardsLow = std::max(towardsLow, down), roomLow = std::max(roomLow, keeps.least);
  }
  float shift = towardsHigh - towardsLow;
  // The subject, all of it, stays in the clear, even where that takes the view further.
  Moves kept = Keeping(subject.at[axis], subject.half[axis], kSubjectRoom, low, high);
  // What outranks the pull and stands in the clear stays there.
  for (const Sighting& thing : things) {
    const float at = thing.at[axis];
    const float half = thing.half[axis];
    if (thing.priority <= leading || at - half < low || at + half > high) continue;
    kept = Narrowed(kept, Keeping(at, half, 0, low, high));
  }
  const bool sent = leading > std::max(subject.priority, 0);
  if (sent) {
    // Where the subject is sent comes out; beyond that the view may go on the same way while it stays out.
    if (towardsLow > 0) roomHigh = shift;
    if (towardsHigh > 0) roomLow = shift;
    kept = Narrowed(kept, {std::min(shift, roomLow), std::max(shift, roomHigh)});
  } else {
    shift = std::clamp(shift, -kFarthestMove, kFarthestMove);
  }
  std::vector<std::pair<Moves, float>> held;
  for (const Sighting& thing : things) {
    if (!(thing.fromSubject < hold.letGo)) continue;
    const float firmness = std::min((hold.letGo - thing.fromSubject) / std::max(hold.letGo - hold.reach, 1e-6f), 1.f);
    const float slack = kLooseHold * (1 / firmness - 1);
    const Moves keeps = Keeping(thing.at[axis], thing.half[axis], 0, low, high);
    held.push_back({{keeps.least - slack, keeps.most + slack}, std::exp(-thing.fromSubject / hold.nearer)});
  }
  return BestForTheHeld(kept, held).Nearest(shift);
}

}  // namespace

void Clearing::Describe(Fields<Clearing>& fields) {
  ENGINE_FIELDS(fields, middle, halfSize, headroom, reach, letGo, nearer);
}

void KeepInView::Describe(Fields<KeepInView>& fields) { ENGINE_FIELDS(fields, radius, priority); }
ENGINE_REGISTER(KeepInView);

std::span<const Ref<KeepInView>> KeepInView::All() { return State<KeptInView>().enabled; }

void KeepInView::OnEnable() { State<KeptInView>().enabled.emplace_back(this); }

void KeepInView::OnDisable() { std::erase(State<KeptInView>().enabled, this); }

Sighting Enclosing(Sighting a, Sighting b) {
  const Vec2 low = glm::min(a.at - a.half, b.at - b.half), high = glm::max(a.at + a.half, b.at + b.half);
  return {(low + high) / 2.0f, (high - low) / 2.0f, std::max(a.priority, b.priority)};
}

Vec2 ClearingShift(Sighting subject, std::span<const Sighting> things, const ClearArea& clear, const Clearing& hold) {
  return {ShiftAlong(0, subject, things, clear, hold), ShiftAlong(1, subject, things, clear, hold)};
}

}  // namespace engine
