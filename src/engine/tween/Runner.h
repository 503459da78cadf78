#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/Timeline.h"

namespace tween {

// Owns every tween, steps them in the order they were made and finds them by target.
class Runner final : public engine::Tracked {
 public:
  using Timelines = std::vector<std::shared_ptr<Timeline>>;

  static Runner& Instance();

  Runner();

  std::shared_ptr<Timeline> Start(engine::Tracked& target, float seconds);

  // Copies, so that callbacks may start and kill tweens while they are walked.
  Timelines On(const engine::Tracked& target) const;
  Timelines All() const;

 private:
  struct Entry {
    const engine::Tracked* target;
    std::shared_ptr<Timeline> timeline;
  };

  void Step();
  void DropDead();

  std::vector<Entry> entries;
  std::unordered_multimap<const engine::Tracked*, std::shared_ptr<Timeline>> byTarget;
};

}  // namespace tween
