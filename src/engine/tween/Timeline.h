#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace tween {

// The state behind a handle: a play head over one animated value, or over the parts of a sequence.
class Timeline : public std::enable_shared_from_this<Timeline> {
 public:
  Timeline(const engine::Lifetime& target, float seconds);

  bool IsAlive() const;
  bool IsPlaying() const { return IsAlive() && !paused && (backwards || !finished); }
  // Of all loops, without the delay.
  double Length() const;

  void Advance(float seconds);
  void Seek(double time);
  void Complete();
  // Back to before the start, the delay included.
  void Reset();

  void AddPart(double start, std::shared_ptr<Timeline> part);

  engine::Lifetime target;
  engine::Lifetime owner;
  // Rises with the order of creation.
  std::uint64_t serial = 0;

  std::function<void(float)> apply;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  float duration;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  int loops = 1;
  Loop loopMode = Loop::Restart;
  double lastAppendTime = 0;

  bool unscaled = false;
  bool kept = false;
  bool isPart = false;
  bool paused = false;
  bool backwards = false;
  bool killed = false;

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(double time);
  void ShowProgress(float progress);
  void ResetParts(double after);

  std::vector<Part> parts;
  std::weak_ptr<const Timeline> sequence;
  double waited = 0;
  double position = 0;
  int shownLoop = 0;
  bool begun = false;
  bool finished = false;
};

}  // namespace tween
