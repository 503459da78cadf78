/*
 * Names the festival's fields for the engine and clears those tied to one festival.
 */
#include "game/events/ActivityModeData.h"

#include "engine/core/Fields.h"

namespace Tolvane {

void ActivityModeData::Describe(engine::Fields<ActivityModeData>& fields) {
  ENGINE_FIELDS(fields, LastVisitStoreIndex, state, LastStartTime, LastEndTime, PlayTimeInSec, IsTutorialPassed);
}

// Leaves state and IsTutorialPassed as they are.
void ActivityModeData::Clear() {
  LastVisitStoreIndex = -1;
  LastStartTime = {};
  LastEndTime = {};
  PlayTimeInSec = 0;
}

}  // namespace Tolvane
