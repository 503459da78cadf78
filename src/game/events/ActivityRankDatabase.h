#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"

namespace Tolvane {

// The income that earns each rank of a festival as its hours go by. Row 0 is taking part; the last row is rank 1.
class ActivityRankDatabase final : public engine::Asset {
 public:
  struct RankLowerLimit {
    static void Describe(engine::Fields<RankLowerLimit>& fields);

    std::vector<int64_t> RankLowerLimits;  // one for each of PassedHours
  };

  static void Describe(engine::Fields<ActivityRankDatabase>& fields);

  std::vector<int> Ranks;
  std::vector<int> PassedHours;
  std::vector<RankLowerLimit> RankLowerLimits;
};

struct ActivityRewardConfig {
  static void Describe(engine::Fields<ActivityRewardConfig>& fields);

  int Rank = 0;
  int diamondReward = 0;
  int coinReward = 0;
  int bufferSeconds = 0;  // of the carry boost and of the movement boost
  // Any positive value grants one voucher.
  int managerTicketForever = 0;
  int managerTicket5min = 0;
  int managerTicket10min = 0;
  int managerTicket30min = 0;
};

// The prize for each row of the rank table.
class ActivityRankRewardDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<ActivityRankRewardDatabase>& fields);

  std::vector<ActivityRewardConfig> ActivityRewardConfigs;
};

}  // namespace Tolvane
