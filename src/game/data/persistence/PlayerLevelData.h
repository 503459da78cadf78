#pragma once

#include <map>

#include <boost/describe/enum.hpp>

#include "engine/core/TypeInfo.h"

namespace Tolvane {

enum class PlayerLevelRewardType {
  MoveSpeed = 0,
  CheckIncome = 1,
  VIPIncome = 2,
  Carry = 3,
  CollectArea = 4,
  CleanSpeed = 5,
  CleanArea = 6,
};
BOOST_DESCRIBE_ENUM(PlayerLevelRewardType, MoveSpeed, CheckIncome, VIPIncome, Carry, CollectArea, CleanSpeed, CleanArea)

// The player's level and the bonuses bought with it.
struct PlayerLevelData {
  static void Describe(engine::Fields<PlayerLevelData>& fields);

  // A fraction (0.15 is 15 % more), except for Carry, which counts items.
  float GetPlayerLevelMultiplier(PlayerLevelRewardType type) const;
  // Takes the total as the level table gives it: a percentage, except for Carry.
  void SetPlayerLevelMultiplier(PlayerLevelRewardType type, float value);

  int PlayerLevel = 0;
  bool IsFirstUpgrade = true;
  std::map<PlayerLevelRewardType, float> Dic_UpgradeValue = NoBonuses();

 private:
  static std::map<PlayerLevelRewardType, float> NoBonuses();
};

}  // namespace Tolvane
