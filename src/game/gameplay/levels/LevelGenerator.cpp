/*
 * Builds a side level as a chain of tiles and remembers each placed piece so that the level can be
 * taken down again. Call DestroyLevel before the next Generate, because the entrance to show again
 * is overwritten each time.
 */
#include "game/gameplay/levels/LevelGenerator.h"

#include "engine/core/Fields.h"
#include "game/gameplay/levels/LevelPieces.h"

namespace Tolvane::Brimwork::LevelGeneration {

void LevelGenerator::Describe(engine::Fields<LevelGenerator>& fields) { ENGINE_FIELDS(fields, _data, _townPortal); }

void LevelGenerator::Generate(int level, int difficulty, int tileLength, engine::Vec3 tileStartingPoint,
                              engine::Vec3 backPortalPoint, engine::Object& levelEntrance) {
  const LevelGeneratorDefinition& definition = *_data.at(level);
  _levelEntrance = levelEntrance;
  levelEntrance.SetActive(false);
  Place(_townPortal, tileStartingPoint + backPortalPoint).Require<Portal>().Initialize(*this, false);

  // Each tile starts where the last one ended, so the calls below must stay in walking order.
  auto addTile = [&, next = tileStartingPoint]() mutable -> Tile& {
    Tile& tile = Place(definition.GetTile(), next).Require<Tile>();
    next = tile.GetEndPoint().Position();
    return tile;
  };
  addTile();
  for (int remaining = tileLength; remaining > 0; --remaining) {
    // Once only the hardest groups can still make up the total, every tile gets one.
    int placed = definition.MaxLevel();
    // With a hardest group of 3 and two tiles left, a difficulty of 5 allows a random draw, but 6
    // needs the hardest group on both.
    const bool hasSlack = difficulty < remaining * placed;
    addTile().SpawnGroup(hasSlack ? definition.GetRandomGroup(placed) : definition.GetGroup(placed));
    difficulty -= placed;
  }
  addTile().SpawnGroup(definition.GetLevelEndGroup());
  addTile().SpawnPortal(_townPortal, *this);
}

void LevelGenerator::DestroyLevel() {
  if (_levelEntrance) _levelEntrance->SetActive(true);
  // The list is emptied before anything is destroyed, so a second call finds no pieces.
  for (engine::Object* piece : std::exchange(_instantiatedLevel, {})) {
    if (piece) piece->Destroy();
  }
}

engine::Object& LevelGenerator::Place(const engine::Template& piece, engine::Vec3 position) {
  return *_instantiatedLevel.emplace_back(piece.Instantiate(position, {}));
}

}  // namespace Tolvane::Brimwork::LevelGeneration
