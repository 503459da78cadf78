/*
 * Moves a play head and shows the value or the parts that belong to it. Advance spends frame time
 * on the delay and then on Seek, which updates the state, calls Show and runs the callbacks. Show
 * turns time into a loop and an eased progress, and ShowProgress applies that or seeks the parts,
 * which go through the same path. Callbacks may change the timeline midway, so its state is
 * checked again after them.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace tween {
namespace {

// Frame times are floats: without this, thirty frames could fall a hair short of half a second.
constexpr double kTimeSlack = 1e-6;
constexpr double kEndless = std::numeric_limits<double>::infinity();

}  // namespace

Timeline::Timeline(const engine::Lifetime& target, float seconds)
    : target(target), owner(target), duration(std::max(0.0f, seconds)) {}

bool Timeline::IsAlive() const {
  if (killed || !target.Alive() || !owner.Alive()) return false;
  if (!isPart) return true;
  const auto whole = sequence.lock();
  // The link up is weak because the sequence already owns its parts; a part whose sequence is gone
  // counts as dead.
  return whole && whole->IsAlive();
}

double Timeline::Length() const {
  // Zero length wins over endless loops, so such a tween can still finish.
  if (duration == 0) return 0;
  return loops == kForever ? kEndless : double{duration} * loops;
}

void Timeline::Advance(float seconds) {
  if (backwards) {
    Seek(position - seconds);
    if (backwards && position == 0) paused = true;
    return;
  }
  if (finished) return;
  // Time left over from the delay is played at once: with 0.1 of it remaining, a step of 0.25
  // waits 0.1 and plays 0.15.
  const double wait = std::clamp<double>(delay - waited, 0, seconds);
  waited += wait;
  if (waited + kTimeSlack >= delay) Seek(position + seconds - wait);
}

void Timeline::Seek(double time) {
  const bool atEnd = time + kTimeSlack >= Length();
  // Only the step that reaches the end completes; seeking to the end again does not repeat
  // onComplete.
  const bool arrives = atEnd && !finished;
  position = atEnd ? Length() : std::max(0.0, time);
  waited = delay;
  begun = true;
  finished = atEnd;

  Show(position);
  if (IsAlive() && onUpdate) onUpdate();
  // A callback may have killed or restarted the tween.
  if (!arrives || !finished || !IsAlive()) return;
  // Set before the callback, which therefore already sees the tween as inactive unless it is kept.
  // Parts stay alive so that their sequence can replay them.
  if (!kept && !isPart) killed = true;
  if (onComplete) engine::Guarded(onComplete);
}

void Timeline::Complete() {
  if (!IsAlive() || finished || Length() == kEndless) return;
  Seek(Length());
  // Or its sequence would play it again.
  if (isPart) killed = true;
}

void Timeline::Reset() {
  if (begun && IsAlive() && apply) apply(0);
  // Parts start at 0 or later, so -1 takes in all that have begun.
  ResetParts(-1);
  waited = position = 0;
  shownLoop = 0;
  begun = finished = backwards = false;
}

void Timeline::AddPart(double start, std::shared_ptr<Timeline> part) {
  part->isPart = true;
  part->sequence = weak_from_this();
  // The delay becomes part of the start: 0.5 of delay joined at 1 starts at 1.5. Delay and loops
  // must be set before this, as the sequence's duration is fixed from them here.
  start += part->delay;
  duration = std::max(duration, static_cast<float>(start + part->Length()));
  parts.push_back({start, std::move(part)});
}

void Timeline::Show(double time) {
  if (duration == 0) return ShowProgress(1);

  // At the end time / duration would name one loop too many.
  const int loop = finished ? loops - 1 : static_cast<int>(time / duration);
  // Plays the parts to their end first, so that callbacks late in the loop are not skipped, then
  // readies them for the next.
  if (loop > shownLoop && loopMode == Loop::Restart && !parts.empty()) {
    ShowProgress(1);
    ResetParts(-1);
  }
  shownLoop = loop;

  const float progress = finished ? 1 : static_cast<float>(time / duration - loop);
  // Odd loops run back: with duration 1, time 1.25 is loop 1 at 0.25 and shows 0.75. Two loops
  // thus end at the start value.
  const bool returning = loopMode == Loop::Yoyo && loop % 2 == 1;
  ShowProgress(Evaluate(ease, returning ? 1 - progress : progress, overshoot));
}

void Timeline::ShowProgress(float progress) {
  if (apply) return apply(progress);

  // Infinity at the end makes sure that rounding leaves no part short of its own end.
  const double time = progress >= 1 ? kEndless : double{progress} * duration;
  ResetParts(time + kTimeSlack);
  // By index and by copy: a part's callback may add to the sequence.
  for (size_t i = 0; i < parts.size() && IsAlive() && begun; ++i) {
    const auto [start, part] = parts[i];
    if (!part->IsAlive() || time + kTimeSlack < start) continue;
    // A finished part is sought again only when the play head has moved back into it.
    if (!part->finished || time - start + kTimeSlack < part->Length()) part->Seek(time - start);
  }
}

// Last part first, so that each leaves things as the one before it ended.
void Timeline::ResetParts(double after) {
  for (size_t i = parts.size(); i-- > 0;) {
    if (parts[i].start > after && parts[i].timeline->begun) parts[i].timeline->Reset();
  }
}

}  // namespace tween
