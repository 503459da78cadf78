/*
 * Checks and totals the rewards of a store's pass, kept as three parallel vectors whose row index
 * is the store level. Loading refuses tracks of unequal length and rows that fail validation, so
 * one level can index any track. The track totals and the payout of leftovers both add rewards
 * through PassRewardSum, so they agree on what counts. The payout takes its list of levels and
 * tracks from the saved festival store, then grants each reward as it adds it up.
 */
#include "game/data/config/HotelPassConfBase.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "game/data/persistence/PersistenceData.h"

namespace Tolvane {
namespace {

using Daily::RewardData;
using Daily::RewardType;

HotelPassConfBase::TrackTotal TotalOf(const std::vector<RewardData>& track) {
  HotelPassConfBase::RewardStruct sum;
  for (const RewardData& reward : track) HotelPassConfBase::PassRewardSum(sum, reward);
  // The braces fill TrackTotal by position: diamonds, skillCoins, money. RewardStruct declares
  // Currency first, so the order must not be copied from there. Buff seconds are summed too, but
  // dropped here.
  return {sum.Diamond, sum.SkillCoin, sum.Currency};
}

}  // namespace

std::string HotelPassConfBase::RewardStruct::ToString() const {
  return engine::Format(
      "Currency: {0}, Diamond: {1}, SkillCoin: {2}, MovementBufferSeconds: {3}, CarryBufferSeconds: {4}", Currency,
      Diamond, SkillCoin, MovementBufferSeconds, CarryBufferSeconds);
}

void HotelPassConfBase::Describe(engine::Fields<HotelPassConfBase>& fields) {
  ENGINE_FIELDS(fields, FreePassRewardConf, ExpertPassRewardConf, ElitePassRewardConf);
}

void HotelPassConfBase::OnLoaded() {
  const std::pair<const char*, const std::vector<RewardData>*> tracks[] = {
      {"FreePassRewardConf", &FreePassRewardConf},
      {"ExpertPassRewardConf", &ExpertPassRewardConf},
      {"ElitePassRewardConf", &ElitePassRewardConf}};
  for (const auto& [name, track] : tracks) {
    // The free track sets the length and passes its own test. With 30 free rows and 29 expert
    // rows, the second pass of the loop throws. Three empty tracks get through; RequireRows is
    // what ties the count to a store.
    if (track->size() != FreePassRewardConf.size()) {
      throw engine::ContentError(
          engine::Format("{0} has {1} rows, FreePassRewardConf {2}", name, track->size(), FreePassRewardConf.size()));
    }
    for (std::size_t row = 0; row < track->size(); ++row) {
      try {
        // The free reward of the first row comes collected, so it may be nothing.
        (*track)[row].Validate(track == &FreePassRewardConf && row == 0);
      } catch (const engine::ContentError& error) {
        // Puts the track and the row, counted from 0, in front of the message, as in
        // "ElitePassRewardConf/4: ...", since the reward itself does not know where it stands.
        throw engine::ContentError(engine::Format("{0}/{1}: {2}", name, row, error.what()));
      }
    }
  }
}

void HotelPassConfBase::RequireRows(int levels) const {
  // Counts the free track only, which stands for all three because OnLoaded demands equal lengths
  // and Add extends them together.
  if (TotalConfigCount() != levels) {
    throw engine::ContentError(
        engine::Format("the pass table \"{0}\" has {1} rows; the store's levels 0 to {2} need {3}", Name(),
                       TotalConfigCount(), levels - 1, levels));
  }
}

void HotelPassConfBase::PassRewardSum(RewardStruct& total, const RewardData& reward) {
  // Type and id must both match, so an item that shares its id with a buff is not counted as one.
  // Currency is added whatever its id, and a reward of any other kind leaves the total as it was.
  const auto is = [&](RewardType type, const char* id) { return reward.Type == type && reward.RewardId == id; };
  if (reward.Type == RewardType::Currency) total.Currency += reward.RewardCount;
  if (is(RewardType::Item, PersistenceData::DIAMOND)) total.Diamond += reward.RewardCount;
  if (is(RewardType::Item, PersistenceData::SKILLCOIN)) total.SkillCoin += reward.RewardCount;
  if (is(RewardType::Buff, RewardData::kCarryBuff)) total.CarryBufferSeconds += reward.RewardCount;
  if (is(RewardType::Buff, RewardData::kMoveBuff)) total.MovementBufferSeconds += reward.RewardCount;
}

void HotelPassConfBase::Add(RewardData free, RewardData expert, RewardData elite) {
  FreePassRewardConf.push_back(std::move(free));
  ExpertPassRewardConf.push_back(std::move(expert));
  ElitePassRewardConf.push_back(std::move(elite));
}

HotelPassConfBase::TrackTotal HotelPassConfBase::GetRewardsCountInExpert() const {
  return TotalOf(ExpertPassRewardConf);
}

HotelPassConfBase::TrackTotal HotelPassConfBase::GetRewardsCountInElite() const { return TotalOf(ElitePassRewardConf); }

HotelPassConfBase::RewardStruct HotelPassConfBase::CollectAllUnCollectRewardsInActivityStore() const {
  const std::vector<RewardData>* tracks[] = {&FreePassRewardConf, &ExpertPassRewardConf, &ElitePassRewardConf};
  const StoreDataGlobal& festival = PersistenceData::Instance().CurrentActivityStoreDataGlobal();
  RewardStruct total;
  for (const auto [level, track] : festival.UncollectedHotelPassRewards()) {
    // The track's numeric value picks the vector, so the array above must keep the order of that
    // enum. A level beyond the table makes at() throw, and rewards granted earlier in the loop
    // stay granted.
    const RewardData& reward = tracks[static_cast<int>(track)]->at(level);
    PassRewardSum(total, reward);
    reward.GetHotelPassReward(/*isDouble=*/false);
  }
  return total;
}

}  // namespace Tolvane
