#pragma once

#include "engine/core/Math.h"
#include "game/gameplay/levels/LevelGeneratorDefinition.h"

namespace Tolvane::Brimwork::LevelGeneration {

// Lays out one straight side level at a time, with a portal home at either end.
class LevelGenerator final : public engine::Asset {
 public:
  static void Describe(engine::Fields<LevelGenerator>& fields);

  // The obstacles of the `tileLength` middle tiles add up to about `difficulty`. The back portal's point is relative to
  // the start, and the entrance is hidden while the level stands.
  void Generate(int level, int difficulty, int tileLength, engine::Vec3 tileStartingPoint, engine::Vec3 backPortalPoint,
                engine::Object& levelEntrance);
  void DestroyLevel();

 private:
  engine::Object& Place(const engine::Template& piece, engine::Vec3 position);

  // By level.
  std::vector<engine::Ref<LevelGeneratorDefinition>> _data;
  engine::Template _townPortal;

  engine::Ref<engine::Object> _levelEntrance;
  std::vector<engine::Ref<engine::Object>> _instantiatedLevel;
};

}  // namespace Tolvane::Brimwork::LevelGeneration
