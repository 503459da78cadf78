#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Tolvane {

// What upgrading a shelf brings. The lists go by the level it leaves, less one.
struct ShelfConfig {
  static void Describe(engine::Fields<ShelfConfig>& fields);

  std::string ID;
  std::vector<int> NormalUpgradeStarList;
  std::vector<int> AdvanceUpgradeStarList;
  std::vector<int> AddItamSlotList;
};

class UpgradeShelfDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<UpgradeShelfDatabase>& fields);

  const ShelfConfig* GetShelfConfigByID(const std::string& id) const;

  std::vector<ShelfConfig> ShelfConfigs;
};

}  // namespace Tolvane
