#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Sprite.h"

namespace Tolvane::Daily {

enum class RewardType { Currency = 0, Buff = 1, Item = 2 };
BOOST_DESCRIBE_ENUM(RewardType, Currency, Buff, Item)

// One configured reward: store money, a timed boost or a wallet item. The daily login counts money as a multiple of
// what an advert pays in the store; the passes take every count as it is written.
struct RewardData {
  static constexpr char kCarryBuff[] = "CarryBuff";
  static constexpr char kMoveBuff[] = "MoveBuff";

  static void Describe(engine::Fields<RewardData>& fields);
  // Throws a content error for a reward that could grant nothing: a boost or an item that does not exist, or no amount.
  // A pass's free first row is the one reward that may be empty.
  void Validate(bool mayBeEmpty = false) const;

  RewardData() = default;
  RewardData(RewardType type, std::string rewardId, int rewardCount = 1, float moneyMultiple = 1);

  // "Currency", "Buff", or the item's id: what pass analytics call the reward.
  std::string GetRewardTypeString() const;
  // As the daily login counts it: money by the store's advert pay, a voucher by its minutes.
  int GetRewardCount() const;
  int GetHotelRewardCount() const { return RewardCount; }
  // Neither text shows a doubling.
  std::string GetRewardCountString() const;
  std::string GetHotelRewardCountString() const;
  ui::Sprite GetRewardIcon() const;
  // Money shows the festival store's currency.
  ui::Sprite GetActivityRewardIcon() const;

  // The daily login's grant. Money and items are credited at once and their counters follow the flying icons; a
  // boost starts when its icon lands.
  void GetReward(bool isDouble, engine::Vec3 start) const;
  // The pass's grant. Without a start point a boost starts at once; with one it flies, whatever isPlayVfx says.
  void GetHotelPassReward(bool isDouble, std::optional<engine::Vec3> start = std::nullopt,
                          bool isPlayVfx = false) const;
  // Adds to the boost that RewardId names, or starts it, and shows its badge.
  void GetBuff(int seconds) const;
  // The same without the badge; false for an id that names no boost.
  bool AddBuffSeconds(int seconds) const;

  RewardType Type = RewardType::Currency;
  std::string RewardId;     // a boost or a wallet item
  int RewardCount = 1;      // money (passes only), seconds or items
  float MoneyMultiple = 1;  // of the store's advert cash reward, for money from the daily login

 private:
  // Money from the daily login, rounded half to even.
  int CurrencyValue() const;
  void FlyBoost(int seconds, engine::Vec3 start) const;
  void FlyItem(int icons, engine::Vec3 start) const;
  void FlyMoney(bool isDouble, engine::Vec3 start) const;
};

}  // namespace Tolvane::Daily
