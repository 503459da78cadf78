#include "game/gameplay/actors/PlayerBonuses.h"

#include "engine/core/Math.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"

namespace Tolvane::Brimwork::PlayerBonuses {
namespace {

constexpr int kBoostCarryItems = 1;
constexpr float kBoostSpeedRate = 0.5f;

int BoostCarry() { return Misc::RealTimer::IsCarryUpBufferOn() ? kBoostCarryItems : 0; }

int LevelCarry() { return engine::RoundToInt(LevelBonus(PlayerLevelRewardType::Carry)); }

float BoughtOrBoostedSpeed() {
  if (Account().HasPurchasePermanentIncreaseSpeed()) return GlobalSetting<float>("permanent_increase_speed");
  return Misc::RealTimer::IsMovementBufferOn() ? kBoostSpeedRate : 0;
}

}  // namespace

float LevelBonus(PlayerLevelRewardType type) { return Account().PlayerLevelPersistData.GetPlayerLevelMultiplier(type); }

int ExtraCarry() {
  const bool bought = Account().HasPurchasePermanentIncreaseCapacity();
  return (bought ? GlobalSetting<int>("permanent_increase_capacity") : BoostCarry()) + LevelCarry();
}

int ExtraLayers() { return BoostCarry() + LevelCarry(); }

float MoveMultiplier() { return 1 + BoughtOrBoostedSpeed() + LevelBonus(PlayerLevelRewardType::MoveSpeed); }

}  // namespace Tolvane::Brimwork::PlayerBonuses
