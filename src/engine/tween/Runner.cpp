/*
 * Keeps the running tweens in two views, a list in order of creation for stepping and a multimap
 * for lookup by target. Start adds to both and DropDead removes from both, so they must change
 * together. Between two sweeps, dead tweens may still be in them.
 */
#include "engine/tween/Runner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tween {

Runner& Runner::Instance() { return engine::State<Runner>(); }

Runner::Runner() { engine::World::Instance().On(engine::Phase::Tweens).Add(*this, &Runner::Step); }

std::shared_ptr<Timeline> Runner::Start(engine::Tracked& target, float seconds) {
  auto timeline = std::make_shared<Timeline>(target.Life(), seconds);
  // New entries go to the back and erasing keeps the order, so the last serial is the highest.
  timeline->serial = entries.empty() ? 0 : entries.back().timeline->serial + 1;
  entries.push_back({&target, timeline});
  byTarget.emplace(&target, timeline);
  return timeline;
}

Runner::Timelines Runner::On(const engine::Tracked& target) const {
  Timelines found;
  for (auto [at, end] = byTarget.equal_range(&target); at != end; ++at) {
    if (at->second->IsAlive()) found.push_back(at->second);
  }
  // The multimap promises no order of creation among equal keys.
  std::ranges::sort(found, {}, &Timeline::serial);
  return found;
}

Runner::Timelines Runner::All() const {
  Timelines all;
  for (const Entry& entry : entries) all.push_back(entry.timeline);
  return all;
}

void Runner::Step() {
  const float scaled = engine::Time::Delta();
  const float unscaled = engine::Time::UnscaledDelta();
  // What a callback starts now plays from the next frame.
  for (size_t i = 0, count = entries.size(); i < count; ++i) {
    // A callback may grow `entries` and move its elements, but the Timeline itself stays put, and
    // no entry is erased before DropDead.
    Timeline& timeline = *entries[i].timeline;
    // Parts are moved by their sequence; stepping them here as well would play them twice.
    if (timeline.isPart || timeline.paused || !timeline.IsAlive()) continue;
    try {
      timeline.Advance(timeline.unscaled ? unscaled : scaled);
    } catch (...) {
      // A tween that throws ends alone, and the rest of the frame's tweens still run.
      timeline.killed = true;
      engine::Log::Escaped();
    }
  }
  DropDead();
}

void Runner::DropDead() {
  std::erase_if(entries, [this](const Entry& entry) {
    if (entry.timeline->IsAlive()) return false;
    // The target may be gone by now; its address serves as a key and is not followed.
    const auto [first, end] = byTarget.equal_range(entry.target);
    byTarget.erase(std::find_if(first, end, [&](const auto& known) { return known.second == entry.timeline; }));
    return true;
  });
}

}  // namespace tween
