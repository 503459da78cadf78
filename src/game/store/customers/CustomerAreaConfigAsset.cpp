/*
 * Describes the areas' settings and looks up how often guests come to an area.
 */
#include "game/store/customers/CustomerAreaConfigAsset.h"

#include "engine/core/Fields.h"

namespace Tolvane {

void CustomerAssignArea::Describe(engine::Fields<CustomerAssignArea>& fields) {
  ENGINE_FIELDS(fields, unlockableIDList, intervalList);
}

// With intervals 8 and 5, one open facility gives 8, two or more give 5. None open, or an empty
// list, gives BigSpawnInterval.
float CustomerAssignArea::IntervalFor(int unlockedCount) const {
  const int entry = std::min(static_cast<int>(intervalList.size()), unlockedCount);
  return entry > 0 ? intervalList[entry - 1] : BigSpawnInterval;
}

void CustomerAreaConfigAsset::Describe(engine::Fields<CustomerAreaConfigAsset>& fields) {
  ENGINE_FIELDS(fields, customerAssignAreas);
}

}  // namespace Tolvane
