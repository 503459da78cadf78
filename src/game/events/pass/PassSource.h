#pragma once

#include <functional>

#include "game/data/persistence/StoreDataGlobal.h"

namespace Tolvane {

class HotelPassConfBase;
class StoreLevelConfigDatabase;

namespace Pass {

class HotelPassItem;

// What a pass's blocks and rows are drawn from and where their presses go. The store pass fills it with the current
// store's record and tables, the festival's pass with the festival store's.
struct PassSource {
  std::function<StoreDataGlobal&()> record;
  std::function<const HotelPassConfBase&()> table;
  std::function<const StoreLevelConfigDatabase&()> levels;
  std::function<void(HotelPassItem& row, StoreDataGlobal::PassTrack track)> press;
  // The festival's pass: its rows all stay shut while the festival has not begun, its first row always shows its own
  // rewards, and its money is the festival store's.
  std::function<bool()> isShut;
  bool isFestival = false;

  bool IsShut() const { return isShut && isShut(); }
};

// One press on a cell of a pass: pays the cell once. Answers false when the row is out of reach or already paid; a
// track not bought is the caller's to offer.
bool ClaimPassCell(const PassSource& source, HotelPassItem& row, StoreDataGlobal::PassTrack track);

}  // namespace Pass
}  // namespace Tolvane
