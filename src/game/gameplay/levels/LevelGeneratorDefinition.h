#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Template.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork::LevelGeneration {

// Groups of obstacles that are equally hard.
struct SpawnableGroup {
  static void Describe(engine::Fields<SpawnableGroup>& fields);

  engine::Template Draw() const;

  std::vector<engine::Template> Group;
};

// What one side level is made of.
class LevelGeneratorDefinition final : public engine::Asset {
 public:
  static void Describe(engine::Fields<LevelGeneratorDefinition>& fields);

  int MaxLevel() const { return static_cast<int>(_spawnableGroups.size()) - 1; }
  // None when there is no such difficulty.
  engine::Template GetGroup(int difficulty) const;
  // Of any difficulty but the highest.
  engine::Template GetRandomGroup(int& randomizedValue) const;
  engine::Template GetLevelEndGroup() const { return levelEndGroup.Draw(); }
  engine::Template GetTile() const { return _tile; }

 private:
  // By difficulty.
  std::vector<SpawnableGroup> _spawnableGroups;
  SpawnableGroup levelEndGroup;
  engine::Template _tile;
};

}  // namespace Tolvane::Brimwork::LevelGeneration
