/*
 * Holds the player's bonuses by kind and turns the level table's percentages into fractions when
 * they are set, so that readers need not convert.
 */
#include "game/data/persistence/PlayerLevelData.h"

#include "engine/core/Fields.h"
#include "game/util/Lookup.h"

namespace Tolvane {

void PlayerLevelData::Describe(engine::Fields<PlayerLevelData>& fields) {
  ENGINE_FIELDS(fields, PlayerLevel, IsFirstUpgrade, Dic_UpgradeValue);
}

float PlayerLevelData::GetPlayerLevelMultiplier(PlayerLevelRewardType type) const {
  return ValueOr(Dic_UpgradeValue, type);
}

void PlayerLevelData::SetPlayerLevelMultiplier(PlayerLevelRewardType type, float value) {
  // Replaces the old total instead of adding to it: 15 for MoveSpeed is kept as 0.15, while 2 for
  // Carry stays 2.
  Dic_UpgradeValue[type] = type == PlayerLevelRewardType::Carry ? value : value / 100;
}

std::map<PlayerLevelRewardType, float> PlayerLevelData::NoBonuses() {
  using enum PlayerLevelRewardType;
  return {{MoveSpeed, 0},   {CheckIncome, 0}, {VIPIncome, 0}, {Carry, 0},
          {CollectArea, 0}, {CleanSpeed, 0},  {CleanArea, 0}};
}

}  // namespace Tolvane
