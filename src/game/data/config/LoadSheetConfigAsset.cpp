/*
 * Lists the asset's sheet names for the engine's field description and does nothing else.
 */
#include "game/data/config/LoadSheetConfigAsset.h"

#include "engine/core/Fields.h"

namespace Tolvane {

void LoadSheetConfigAsset::Describe(engine::Fields<LoadSheetConfigAsset>& fields) {
  // A string added to the class must be added here as well, or the field list will lack it.
  ENGINE_FIELDS(fields, playerConfigSheetName, staffConfigSheetName, unlockConfigSheetName, productConfigSheetName,
                globalConfigSheetName, upgradeEmployeeSheetName, upgradeShelfSheetName,
                employeeHandleAreaConfigSheetName, storeLevelConfigSheetName, HotelPassConfigSheetName,
                ManagerStaffSheetName, ActivityRankIncomingSheetName, ActivityRankRewardSheetName);
}

}  // namespace Tolvane
