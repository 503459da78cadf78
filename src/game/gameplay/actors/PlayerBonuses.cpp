/*
 * Adds up what purchases, timed circle boosts and the player's level give to carrying and walking.
 * Each call reads the account and the boosts afresh, so nothing here needs resetting when a boost
 * ends.
 */
#include "game/gameplay/actors/PlayerBonuses.h"

#include "engine/core/Math.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/circles/CircleAdRewardManager.h"

namespace Tolvane::Brimwork::PlayerBonuses {
namespace {

using CircleAdReward::CircleAdRewardManager;

int BoostCarry() { return CircleAdRewardManager::CarryItems(); }

// The level's bonus is a float, so 1.6 counts as 2 items.
int LevelCarry() { return engine::RoundToInt(LevelBonus(PlayerLevelRewardType::Carry)); }

float BoughtOrBoostedSpeed() {
  if (Account().HasPurchasePermanentIncreaseSpeed()) return GlobalSetting<float>("permanent_increase_speed");
  return CircleAdRewardManager::SpeedRate();
}

}  // namespace

float LevelBonus(PlayerLevelRewardType type) { return Account().PlayerLevelPersistData.GetPlayerLevelMultiplier(type); }

int ExtraCarry() {
  const bool bought = Account().HasPurchasePermanentIncreaseCapacity();
  return (bought ? GlobalSetting<int>("permanent_increase_capacity") : BoostCarry()) + LevelCarry();
}

// With a boost of 2 and a level bonus of 1 this gives 3, whether or not capacity was bought.
int ExtraLayers() { return BoostCarry() + LevelCarry(); }

// Bonuses are added, not compounded: 0.2 and 0.1 give 1.3.
float MoveMultiplier() { return 1 + BoughtOrBoostedSpeed() + LevelBonus(PlayerLevelRewardType::MoveSpeed); }

}  // namespace Tolvane::Brimwork::PlayerBonuses
