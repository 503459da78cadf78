#pragma once

#include <map>
#include <vector>

#include "engine/core/Asset.h"
#include "game/data/persistence/PlayerLevelData.h"

namespace Tolvane {

struct PlayerLevelConfig {
  static void Describe(engine::Fields<PlayerLevelConfig>& fields);

  bool isPrecent() const { return RewardType != PlayerLevelRewardType::Carry; }

  int Level = 0;
  int Cost = 0;  // skill coins
  bool isBig = false;
  PlayerLevelRewardType RewardType = PlayerLevelRewardType::MoveSpeed;
  float RewardValue = 0;  // the new total, not the step
};

class PlayerLevelDataBase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<PlayerLevelDataBase>& fields);

  void Add(PlayerLevelConfig row);
  // How many rows of the same type and size come before it; -1 for a row that is not in the table.
  int GetUpgradeCount(const PlayerLevelConfig& row) const;

  std::vector<PlayerLevelConfig> PlayerLevelConfigs;
  std::map<PlayerLevelRewardType, std::vector<int>> Dic_BigUpgrade;
  std::map<PlayerLevelRewardType, std::vector<int>> Dic_SmallUpgrade;

 private:
  void OnLoaded() override;
};

struct PlayerConfig {
  static void Describe(engine::Fields<PlayerConfig>& fields);

  int Level = 0;
  int CarryBonus = 0;
  int CarryCashPrice = 0;
  int CarryDiamondPrice = 0;
  float SpeedBoost = 0;
  int SpeedCashPrice = 0;
  int SpeedDiamondPrice = 0;
};

// A store's own carry and speed levels for the player. No rule reads them.
class PlayerConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<PlayerConfigDatabase>& fields);

  const PlayerConfig* GetPlayerConfigByLevel(int level) const;

  std::vector<PlayerConfig> PlayerConfigs;
};

}  // namespace Tolvane
