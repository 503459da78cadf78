#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/levels/LevelGenerator.h"

namespace Tolvane::Brimwork::LevelGeneration {

// Marks the root of a group of obstacles.
class ObstacleGroup final : public engine::Component {};

// One stretch of a level's ground.
class Tile final : public engine::Component {
 public:
  static void Describe(engine::Fields<Tile>& fields);

  void SpawnGroup(const engine::Template& group) const;
  void SpawnPortal(const engine::Template& portal, LevelGenerator& generator) const;
  // Where the next tile starts.
  const engine::Object& GetEndPoint() const { return *_endPoint; }

 private:
  engine::Vec3 RaisedCentre() const;

  // How far from the centre a group may stand, along x and z.
  engine::Vec2 _spawnRange;
  engine::Ref<engine::Object> _centerPoint;
  engine::Ref<engine::Object> _endPoint;
  float _heightOffsetForGroup = 0;
};

// Takes the level down when the player walks in. The one at the far end first sends the player to the world's origin.
class Portal final : public engine::Component {
 public:
  static void Describe(engine::Fields<Portal>& fields);

  void Initialize(LevelGenerator& generator, bool shouldTeleport);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<LevelGenerator> _levelGenerator;
  bool _shouldTeleport = false;
};

// The entrance: builds its level when the player steps on it.
class LevelGenerationTrigger final : public engine::Component {
 public:
  static void Describe(engine::Fields<LevelGenerationTrigger>& fields);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<LevelGenerator> _levelGenerator;
  engine::Ref<engine::Object> _levelStartingPoint;
  engine::Vec3 _backPortalSpawnPoint;
  int _level = 0;
  int _difficulty = 0;
  int _tileLength = 0;
};

}  // namespace Tolvane::Brimwork::LevelGeneration
