#pragma once

#include <span>

#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"

// How a thief picks his target and the places to stand. A place with no walk mesh near it stays as it is.
namespace Tolvane {

class Shelf;

// A random pile of an open counter or couch, one with money if there is any; null when none is open.
InventoryFeedingZone* FindMoneyZone();
// The nearest open shelf, or null.
Shelf* FindNearbyShelf(engine::Vec3 pile);
engine::Vec3 GetNearbyShelfWaitingPos(const Shelf& shelf);
// The nearest preferred point that is close enough, or else beside the pile, to the left on screen.
engine::Vec3 GetMoneyZoneStealPos(engine::Vec3 pile, std::span<const engine::Vec3> preferred);

}  // namespace Tolvane
