/*
 * Sets out the contents of a level tile and answers the player walking into a portal or a level's
 * entrance. The entrance asks the LevelGenerator to build, tiles instantiate groups and the exit
 * portal on request, and a portal asks the same generator to take the level down.
 */
#include "game/gameplay/levels/LevelPieces.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/zones/ZoneHelpers.h"

namespace Tolvane::Brimwork::LevelGeneration {

ENGINE_REGISTER(ObstacleGroup);

void Tile::Describe(engine::Fields<Tile>& fields) {
  ENGINE_FIELDS(fields, _spawnRange, _centerPoint, _endPoint, _heightOffsetForGroup);
}
ENGINE_REGISTER(Tile);

engine::Vec3 Tile::RaisedCentre() const { return _centerPoint->Position() + engine::kUp * _heightOffsetForGroup; }

void Tile::SpawnGroup(const engine::Template& group) const {
  if (!group) return;
  engine::Random& random = engine::Random::Instance();
  // The range is a half extent: with _spawnRange (3, 5) the group stands up to 3 either way along
  // x and up to 5 along z.
  const engine::Vec3 offset{random.Range(-_spawnRange.x, _spawnRange.x), 0,
                            random.Range(-_spawnRange.y, _spawnRange.y)};
  group.Instantiate(RaisedCentre() + offset, engine::FromEuler({0, 180, 0}), &GetObject());
}

void Tile::SpawnPortal(const engine::Template& portal, LevelGenerator& generator) const {
  engine::Object& exit = portal.Instantiate(RaisedCentre(), {}, &GetObject());
  // A portal uses its generator unchecked on contact, so it must be set before the player can
  // reach it.
  exit.Require<Portal>().Initialize(generator, true);
}

void Portal::Describe(engine::Fields<Portal>& fields) { ENGINE_FIELDS(fields, _levelGenerator, _shouldTeleport); }
ENGINE_REGISTER(Portal);

void Portal::Initialize(LevelGenerator& generator, bool shouldTeleport) {
  _levelGenerator = generator;
  _shouldTeleport = shouldTeleport;
}

void Portal::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerMover(other)) return;
  // The player leaves before the level is destroyed, so the ground does not vanish from under
  // them.
  if (_shouldTeleport) other.GetObject().SetPosition({0, 0, 0});
  _levelGenerator->DestroyLevel();
}

void LevelGenerationTrigger::Describe(engine::Fields<LevelGenerationTrigger>& fields) {
  ENGINE_FIELDS(fields, _levelGenerator, _levelStartingPoint, _backPortalSpawnPoint, _level, _difficulty, _tileLength);
}
ENGINE_REGISTER(LevelGenerationTrigger);

void LevelGenerationTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerMover(other) || !GetObject().IsActive()) return;
  _levelGenerator->Generate(_level, _difficulty, _tileLength, _levelStartingPoint->Position(), _backPortalSpawnPoint,
                            GetObject());
}

}  // namespace Tolvane::Brimwork::LevelGeneration
