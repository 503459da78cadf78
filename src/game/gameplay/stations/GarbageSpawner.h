#pragma once

#include <limits>

#include "game/gameplay/stations/Spawner.h"

namespace Tolvane::Brimwork::Processors::Spawners {

// The spot by a lounge seat where a guest leaves one piece of garbage.
class GarbageSpawner final : public Spawner {
 public:
  void SpawnGarbage(bool anim);
  bool HasProduct() const { return !_spawnedPickables.IsEmpty(); }
  // Removes the garbage without anyone carrying it off.
  void ReleasePickable();

  Pickable* GetProduct() override;
  int GetTotalValue() const override { return 0; }

  // Where a cleaner stands to collect.
  engine::Vec3 CollectPoint;
  // Game time of the last spawn.
  float time = kNever;
  // A cleaner is on the way.
  bool IsCleanerCollecting = false;
  bool IsExistGarbage = false;

 private:
  static constexpr float kNever = std::numeric_limits<float>::lowest();
};

}  // namespace Tolvane::Brimwork::Processors::Spawners
