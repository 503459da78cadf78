/*
 * Implements the handles that callers hold, and the ways to build tweens and sequences. A handle
 * refers weakly to a Timeline owned by the Runner or by a sequence, so it may outlast the tween.
 * The setters go through With and return the handle for chaining. The functions on a whole target
 * walk a copy of the Runner's list, so callbacks may start or kill tweens meanwhile.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Runner.h"

namespace tween {

template <class Change>
Tween Tween::With(Change change) const {
  // On a dead or empty handle the change is silently skipped. The lock keeps the timeline in being
  // while the change runs.
  if (const auto live = timeline.lock(); live && live->IsAlive()) change(*live);
  return *this;
}

Tween Tween::Ease(tween::Ease ease, float overshoot) const {
  return With([&](Timeline& t) {
    t.ease = ease;
    t.overshoot = overshoot;
  });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Timeline& t) { t.delay = std::max(0.0f, seconds); });
}

Tween Tween::Loops(int count, Loop mode) const {
  return With([&](Timeline& t) {
    // A negative count loops without end, and 0 counts as 1.
    t.loops = count < 0 ? kForever : std::max(1, count);
    t.loopMode = mode;
  });
}

Tween Tween::Unscaled() const {
  return With([](Timeline& t) { t.unscaled = true; });
}

Tween Tween::Keep() const {
  // Without this a tween is killed when it finishes, and a later Restart or SmoothRewind does
  // nothing.
  return With([](Timeline& t) { t.kept = true; });
}

Tween Tween::OwnedBy(engine::Tracked& owner) const {
  // The tween ends with its target or its owner, whichever goes first.
  return With([&](Timeline& t) { t.owner = owner.Life(); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With([&](Timeline& t) { t.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
  return With([](Timeline& t) { t.paused = true; });
}

void Tween::Resume() const {
  With([](Timeline& t) { t.paused = false; });
}

void Tween::Restart() const {
  Rewind();
  Resume();
}

void Tween::Rewind() const {
  // Reset leaves the paused flag alone, so the pause is what keeps the tween at its start; Restart
  // lifts it again.
  Pause().With([](Timeline& t) { t.Reset(); });
}

void Tween::SmoothRewind() const {
  // Timeline::Advance pauses the tween once it is back at 0. The direction stays backwards until a
  // Reset or GoTo.
  With([](Timeline& t) { t.backwards = true; }).Resume();
}

void Tween::GoTo(float seconds) const {
  Pause().With([&](Timeline& t) {
    // Seeking runs onUpdate, and onComplete too if it reaches the end.
    t.backwards = false;
    t.Seek(seconds);
  });
}

void Tween::Complete() const {
  With([](Timeline& t) { t.Complete(); });
}

void Tween::Kill() const {
  // Leaves the value where it stands and does not run onComplete; the Runner drops the entry after
  // its next step.
  With([](Timeline& t) { t.killed = true; });
}

bool Tween::IsActive() const {
  const auto live = timeline.lock();
  return live && live->IsAlive();
}

bool Tween::IsPlaying() const {
  const auto live = timeline.lock();
  return live && live->IsPlaying();
}

// A sequence starts with no length, so parts should be added before the Runner next steps it, or
// it finishes and is killed. Linear lets the parts keep their own pace.
Sequence::Sequence(engine::Tracked& owner) : Tween(Runner::Instance().Start(owner, 0)) { Ease(tween::Ease::Linear); }

Sequence Sequence::Append(const Tween& part) const {
  // After appending 1 s and then 2 s, a Join starts at 1, together with the second part.
  With([](Timeline& t) { t.lastAppendTime = t.duration; });
  return Join(part);
}

Sequence Sequence::Join(const Tween& part) const {
  With([&](Timeline& t) {
    if (part.IsActive()) t.AddPart(t.lastAppendTime, part.timeline.lock());
  });
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  With([&](Timeline& t) {
    // A Join after this starts along with the wait, an Append after it.
    t.lastAppendTime = t.duration;
    t.duration += std::max(0.0f, seconds);
  });
  return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
  With([&](Timeline& t) {
    // A part of no length that the sequence alone owns, unknown to the Runner. It completes when
    // the play head gets there, once in each loop that restarts. The time for Join is unchanged.
    const auto call = std::make_shared<Timeline>(t.target, 0.0f);
    call->onComplete = std::move(callback);
    t.AddPart(t.duration, call);
  });
  return *this;
}

Tween Drive(engine::Tracked& target, float seconds, std::function<void(float)> apply) {
  const auto timeline = Runner::Instance().Start(target, seconds);
  timeline->apply = std::move(apply);
  return Tween(timeline);
}

Tween Float(engine::Tracked& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Count(engine::Tracked& owner, int from, int to, float seconds, std::function<void(int)> set) {
  // Subtracting as doubles keeps far apart ints from overflowing, and the clamp stops a back ease
  // from counting past `to`.
  return Drive(owner, seconds, [from, to, set = std::move(set)](float progress) {
    set(engine::RoundToInt(from + (static_cast<double>(to) - from) * engine::Clamp01(progress)));
  });
}

Tween After(engine::Tracked& owner, float seconds, std::function<void()> callback) {
  return Tween(Runner::Instance().Start(owner, seconds)).OnComplete(std::move(callback));
}

void Kill(const engine::Tracked& target) {
  for (const auto& timeline : Runner::Instance().On(target)) timeline->killed = true;
}

void Complete(const engine::Tracked& target) {
  for (const auto& timeline : Runner::Instance().On(target)) timeline->Complete();
}

void Pause(const engine::Tracked& target) {
  // The flag holds back what the Runner steps itself; a part follows the play head of its
  // sequence.
  for (const auto& timeline : Runner::Instance().On(target)) timeline->paused = true;
}

void Resume(const engine::Tracked& target) {
  for (const auto& timeline : Runner::Instance().On(target)) timeline->paused = false;
}

void KillAll() {
  for (const auto& timeline : Runner::Instance().All()) timeline->killed = true;
}

void CompleteAll() {
  for (const auto& timeline : Runner::Instance().All()) {
    // Completing a sequence brings its parts to their end, in order.
    if (!timeline->isPart) timeline->Complete();
  }
}

}  // namespace tween
