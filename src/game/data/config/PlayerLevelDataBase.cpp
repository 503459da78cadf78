/*
 * Keeps the player's level rows together with lists of their levels, split by size and reward
 * type. Add fills both, and OnLoaded sends the loaded rows through it, since only the rows are
 * described as a field.
 */
#include "game/data/config/PlayerLevelDataBase.h"

#include "engine/core/Fields.h"
#include "game/util/Lookup.h"

namespace Tolvane {

void PlayerLevelConfig::Describe(engine::Fields<PlayerLevelConfig>& fields) {
  ENGINE_FIELDS(fields, Level, Cost, isBig, RewardType, RewardValue);
}

void PlayerLevelDataBase::Describe(engine::Fields<PlayerLevelDataBase>& fields) {
  ENGINE_FIELDS(fields, PlayerLevelConfigs);
}

void PlayerLevelDataBase::OnLoaded() {
  // The exchange empties the vector before the loop, because Add appends to that same vector;
  // looping over it directly would invalidate the iterators and double the rows.
  for (const PlayerLevelConfig& row : std::exchange(PlayerLevelConfigs, {})) Add(row);
}

void PlayerLevelDataBase::Add(PlayerLevelConfig row) {
  PlayerLevelConfigs.push_back(row);
  (row.isBig ? Dic_BigUpgrade : Dic_SmallUpgrade)[row.RewardType].push_back(row.Level);
}

int PlayerLevelDataBase::GetUpgradeCount(const PlayerLevelConfig& row) const {
  const std::vector<int> levels = ValueOr(row.isBig ? Dic_BigUpgrade : Dic_SmallUpgrade, row.RewardType);
  const auto level = std::ranges::find(levels, row.Level);
  // The position follows the order of adding: among big rows of one type with levels 2, 5 and 9,
  // level 5 gives 1.
  return level == levels.end() ? -1 : static_cast<int>(level - levels.begin());
}

void PlayerConfig::Describe(engine::Fields<PlayerConfig>& fields) {
  ENGINE_FIELDS(fields, Level, CarryBonus, CarryCashPrice, CarryDiamondPrice, SpeedBoost, SpeedCashPrice,
                SpeedDiamondPrice);
}

void PlayerConfigDatabase::Describe(engine::Fields<PlayerConfigDatabase>& fields) {
  ENGINE_FIELDS(fields, PlayerConfigs);
}

const PlayerConfig* PlayerConfigDatabase::GetPlayerConfigByLevel(int level) const {
  return FindRow(PlayerConfigs, &PlayerConfig::Level, level);
}

}  // namespace Tolvane
