#include "fuzz/Fuzzing.h"
#include "game/data/config/ConfigStores.h"
#include "game/data/config/HotelPassConfBase.h"
#include "game/data/config/StoreLevelConfigDatabase.h"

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

// A store's pass as the game loads it, with the check that its rows match that store's levels.
void Try(const std::string& input) {
  std::unique_ptr<HotelPassConfBase> pass;
  if (!Accepts([&] { pass = engine::Content::ReadUnkept<HotelPassConfBase>("tables/store0/pass.json", input); })) {
    return;
  }
  const auto fitsAStore = [&] {
    for (const ConfigStore& store : ConfigStoresManager::Instance()->configStores->configStores) {
      const std::vector<int>& thresholds = store.StoreLevelConfigDatabase().StoreRebrithThresholds;
      if (Accepts([&] { pass->RequireRows(thresholds.empty() ? 1 : thresholds.back() + 1); })) return true;
    }
    return false;
  };
  if (!fitsAStore()) return;
  pass->GetRewardsCountInExpert();
  pass->GetRewardsCountInElite();
  HotelPassConfBase::RewardStruct total;
  for (const auto* track : {&pass->FreePassRewardConf, &pass->ExpertPassRewardConf, &pass->ElitePassRewardConf}) {
    for (const Daily::RewardData& reward : *track) {
      LookAt(reward);
      HotelPassConfBase::PassRewardSum(total, reward);
    }
  }
  total.ToString();
}
