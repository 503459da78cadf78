#include "fuzz/Fuzzing.h"
#include "game/data/config/HotelPassConfBase.h"

using namespace Tolvane;

namespace {

// What a cell of the pass shows of its reward.
void LookAt(const Daily::RewardData& reward) {
  reward.GetRewardTypeString();
  reward.GetHotelRewardCountString();
  Accepts([&] { reward.GetRewardCountString(); });
  Accepts([&] { reward.GetRewardIcon(); });
}

}  // namespace

// A store's pass as the stores' table names it. What the game refuses once the pass is read is not checked here.
void Try(const std::string& input) {
  HotelPassConfBase pass;
  if (!Accepts([&] { ReadAuthored(AuthoredJson(engine::Json::Parse(input)), pass); })) return;
  pass.GetRewardsCountInExpert();
  pass.GetRewardsCountInElite();
  HotelPassConfBase::RewardStruct total;
  for (const auto* track : {&pass.FreePassRewardConf, &pass.ExpertPassRewardConf, &pass.ElitePassRewardConf}) {
    for (const Daily::RewardData& reward : *track) {
      LookAt(reward);
      HotelPassConfBase::PassRewardSum(total, reward);
    }
  }
  total.ToString();
}
