#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Tolvane {

// A part of the store that draws guests of its own.
struct CustomerAssignArea {
  // Longer than anyone waits: the area draws nobody.
  static constexpr float BigSpawnInterval = 9999;
  static void Describe(engine::Fields<CustomerAssignArea>& fields);

  // The seconds between guests while that many of its facilities are open.
  float IntervalFor(int unlockedCount) const;

  std::vector<std::string> unlockableIDList;
  // For one open facility, for two, and so on; the last entry holds from there on.
  std::vector<float> intervalList;
};

class CustomerAreaConfigAsset final : public engine::Asset {
 public:
  static void Describe(engine::Fields<CustomerAreaConfigAsset>& fields);

  std::vector<CustomerAssignArea> customerAssignAreas;
};

}  // namespace Tolvane
