#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/events/RewardData.h"

namespace Tolvane {

// A store's season pass: for each store level one free reward and one on each paid track.
class HotelPassConfBase final : public engine::Asset {
 public:
  struct RewardStruct {
    std::string ToString() const;

    int Currency = 0;
    int Diamond = 0;
    int SkillCoin = 0;
    int MovementBufferSeconds = 0;
    int CarryBufferSeconds = 0;
  };

  struct TrackTotal {
    int diamonds = 0;
    int skillCoins = 0;
    int money = 0;
  };

  static void Describe(engine::Fields<HotelPassConfBase>& fields);

  static void PassRewardSum(RewardStruct& total, const Daily::RewardData& reward);

  void Add(Daily::RewardData free, Daily::RewardData expert, Daily::RewardData elite);
  int TotalConfigCount() const { return static_cast<int>(FreePassRewardConf.size()); }
  TrackTotal GetRewardsCountInExpert() const;
  TrackTotal GetRewardsCountInElite() const;
  // Grants what the festival store has left uncollected. It marks nothing, for the store is about to be reset.
  RewardStruct CollectAllUnCollectRewardsInActivityStore() const;

  // Throws unless `levels` rows, one for each store level from 0, stand on every track.
  void RequireRows(int levels) const;

  std::vector<Daily::RewardData> FreePassRewardConf;
  std::vector<Daily::RewardData> ExpertPassRewardConf;
  std::vector<Daily::RewardData> ElitePassRewardConf;

 private:
  void OnLoaded() override;
};

}  // namespace Tolvane
