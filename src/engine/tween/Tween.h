#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Object;
class Tracked;
}  // namespace engine

// A tween plays from the moment it is made, reads its starting value when its delay is over, and dies silently with
// its target. It goes on while the target is inactive. Unless told otherwise it eases with OutQuad.
//
//   tween::RotateLocal(door, {0, 0, 0}, 0.3f).Ease(Ease::OutCubic).OnComplete([this] { Lock(); });
namespace tween {

class Timeline;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle, cheap to copy and to drop. Every call on an empty or dead one does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  Tween Ease(tween::Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop mode = Loop::Restart) const;
  Tween Unscaled() const;
  // Outlives its end, so that it can be restarted or rewound.
  Tween Keep() const;
  // Also dies with this owner: for callbacks that use something other than the target.
  Tween OwnedBy(engine::Tracked& owner) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  Tween Pause() const;
  void Resume() const;
  void Restart() const;
  // Snaps back to the start and pauses there.
  void Rewind() const;
  // Plays backwards from where it is and pauses at the start.
  void SmoothRewind() const;
  // Snaps to a time, clamped to the tween's length, and pauses there.
  void GoTo(float seconds) const;
  // Snaps to the end and calls the completion callback. An endless tween has no end and goes on.
  void Complete() const;
  // Stops where it is, without the completion callback.
  void Kill() const;

  // Neither killed nor over; a paused or kept tween is active.
  bool IsActive() const;
  bool IsPlaying() const;

 protected:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> timeline;
};

// Plays tweens one after another or side by side. Set a part's delay and loops before adding it. A part still counts
// as a tween on its own target: killing or completing it by that target leaves the rest of the sequence playing.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(engine::Tracked& owner);

  Sequence Append(const Tween& part) const;
  // Starts together with the part appended last.
  Sequence Join(const Tween& part) const;
  Sequence Wait(float seconds) const;
  Sequence Call(std::function<void()> callback) const;
};

// The root of all other tweens: `apply` gets the eased progress every frame, exactly 1 at the end.
Tween Drive(engine::Tracked& target, float seconds, std::function<void(float)> apply);

// Takes a float, vector or colour from what `get` returns at the start to `to`.
template <class Value, class Get, class Set>
Tween To(engine::Tracked& target, Get get, Set set, Value to, float seconds) {
  return Drive(target, seconds, [get, set, to, from = std::optional<Value>()](float progress) mutable {
    if (!from) from = get();
    set(*from * (1 - progress) + to * progress);
  });
}

Tween Float(engine::Tracked& owner, float from, float to, float seconds, std::function<void(float)> set);
// Calls `set` every frame, also with an unchanged value, never leaves the range and ends exactly on `to`.
Tween Count(engine::Tracked& owner, int from, int to, float seconds, std::function<void(int)> set);
Tween After(engine::Tracked& owner, float seconds, std::function<void()> callback);

Tween Move(engine::Object& object, engine::Vec3 to, float seconds);
Tween MoveLocal(engine::Object& object, engine::Vec3 to, float seconds);
Tween MoveLocalBy(engine::Object& object, engine::Vec3 offset, float seconds);
// Hops `jumps` times on the way, each hop `height` above the straight line.
Tween Jump(engine::Object& object, engine::Vec3 to, float height, int jumps, float seconds);
Tween JumpLocal(engine::Object& object, engine::Vec3 to, float height, int jumps, float seconds);

// Turns the shortest way to Euler angles in degrees.
Tween Rotate(engine::Object& object, engine::Vec3 euler, float seconds);
Tween RotateLocal(engine::Object& object, engine::Vec3 euler, float seconds);
// Turns by the whole amount, a full circle and more included.
Tween RotateLocalBy(engine::Object& object, engine::Vec3 euler, float seconds);

Tween Scale(engine::Object& object, engine::Vec3 to, float seconds);
Tween Scale(engine::Object& object, float to, float seconds);

// Springs out by `punch` and swings back to rest, `vibrato` swings a second. Elasticity, 0 to 1, is how far it may
// swing past rest.
Tween PunchScale(engine::Object& object, engine::Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Jitters about the resting value and ends on it.
struct Shake {
  engine::Vec3 strength{1};
  int vibrato = 10;       // jolts a second
  float randomness = 90;  // degrees by which a jolt may miss the opposite of the last one
  bool fadeOut = true;
};
Tween ShakeScale(engine::Object& object, const Shake& shake, float seconds);
Tween ShakePosition(engine::Object& object, const Shake& shake, float seconds);

// Every tween on one target.
void Kill(const engine::Tracked& target);
void Complete(const engine::Tracked& target);
void Pause(const engine::Tracked& target);
void Resume(const engine::Tracked& target);

void KillAll();
void CompleteAll();

}  // namespace tween
