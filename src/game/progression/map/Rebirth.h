#pragma once

#include <span>

#include "engine/core/TypeInfo.h"

// A rebirth empties a store's floor. The store keeps its stars and money, gains a reward, and deals in larger sums.
namespace Tolvane {

// The stretch of the rebirth bar that one cycle fills.
struct FillRateArea {
  static void Describe(engine::Fields<FillRateArea>& fields);

  float low = 0;
  float high = 1;
};

// From a list with a store level for each rebirth cycle. A festival store can outrun it, and stays on the last entry.
int LevelOfCycle(std::span<const int> levels, int rebirthsDone);
// Throws when the level's cycle has no area.
float RebirthBarFill(int level, std::span<const int> thresholds, std::span<const FillRateArea> areas);

struct globalData;

// A main store is reborn at most a set number of times; a festival store as often as it is run again.
bool IsRebornPastTheLimit(int storeIdx, int rebirths);
// A record that claims more rebirths than a main store can have is held to the limit, and that is logged. True when
// it held any.
bool HoldRebirthsToTheLimit(globalData& account);

// What that store's next rebirth pays.
int NextRebirthReward(int storeIdx);
void ReportRebirthChoice(int storeIdx, bool isAccepted);
// Changes and saves the records. Loading the store afresh is left to the caller. When storage refuses the save, or the
// store has had all its rebirths, nothing has changed and the answer is false.
bool PerformRebirth(int storeIdx);

}  // namespace Tolvane
