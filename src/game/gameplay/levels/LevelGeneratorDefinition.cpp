/*
 * Draws obstacle templates for the generator, using the difficulty as the index into the list of
 * groups.
 */
#include "game/gameplay/levels/LevelGeneratorDefinition.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace Tolvane::Brimwork::LevelGeneration {

void SpawnableGroup::Describe(engine::Fields<SpawnableGroup>& fields) { ENGINE_FIELDS(fields, Group); }

engine::Template SpawnableGroup::Draw() const {
  // An empty group yields an empty template, as there is nothing to pick from.
  return Group.empty() ? engine::Template() : engine::Random::Instance().Pick(Group);
}

void LevelGeneratorDefinition::Describe(engine::Fields<LevelGeneratorDefinition>& fields) {
  ENGINE_FIELDS(fields, _spawnableGroups, levelEndGroup, _tile);
}

engine::Template LevelGeneratorDefinition::GetGroup(int difficulty) const {
  return difficulty < 0 || difficulty > MaxLevel() ? engine::Template() : _spawnableGroups[difficulty].Draw();
}

engine::Template LevelGeneratorDefinition::GetRandomGroup(int& randomizedValue) const {
  // Hands the drawn difficulty back to the caller, which subtracts it from what the remaining
  // tiles must supply.
  randomizedValue = engine::Random::Instance().Range(0, MaxLevel());
  return GetGroup(randomizedValue);
}

}  // namespace Tolvane::Brimwork::LevelGeneration
