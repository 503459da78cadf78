#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace Tolvane {

// Where a designer finds each of a store's tables. The game itself does not read it.
class LoadSheetConfigAsset final : public engine::Asset {
 public:
  static void Describe(engine::Fields<LoadSheetConfigAsset>& fields);

  std::string playerConfigSheetName;
  std::string staffConfigSheetName;
  std::string unlockConfigSheetName;
  std::string productConfigSheetName;
  std::string globalConfigSheetName;
  std::string upgradeEmployeeSheetName;
  std::string upgradeShelfSheetName;
  std::string employeeHandleAreaConfigSheetName;
  std::string storeLevelConfigSheetName;
  std::string HotelPassConfigSheetName;
  std::string ManagerStaffSheetName;
  std::string ActivityRankIncomingSheetName;
  std::string ActivityRankRewardSheetName;
};

}  // namespace Tolvane
