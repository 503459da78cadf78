#pragma once

#include "game/data/persistence/PlayerLevelData.h"

// What purchases, timed boosts and the player's level add to the player's abilities.
namespace Tolvane::Brimwork::PlayerBonuses {

float LevelBonus(PlayerLevelRewardType type);
// Items more in the hands. The permanent purchase takes the place of the timed boost.
int ExtraCarry();
// Layers more on a stack that grows with the player. The permanent purchase has no part in it.
int ExtraLayers();
// Times the base speed. The permanent purchase takes the place of the timed boost.
float MoveMultiplier();

}  // namespace Tolvane::Brimwork::PlayerBonuses
