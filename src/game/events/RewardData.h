#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Sprite.h"

namespace Tolvane::Daily {

enum class RewardType { Currency = 0, Buff = 1, Item = 2 };
BOOST_DESCRIBE_ENUM(RewardType, Currency, Buff, Item)

// One configured reward: store money, a timed boost or a wallet item.
struct RewardData {
  static constexpr char kCarryBuff[] = "CarryBuff";
  static constexpr char kMoveBuff[] = "MoveBuff";

  static void Describe(engine::Fields<RewardData>& fields);

  // As the daily login shows it: money is a multiple of what an advert pays in this store, and time is in minutes.
  ui::Sprite GetRewardIcon() const;
  std::string GetRewardCountString() const;

  // Grants it as a pass reward, at once and without any effect on screen.
  void GetHotelPassReward(bool isDouble) const;
  void GetBuff(int seconds) const;

  RewardType Type = RewardType::Currency;
  std::string RewardId;     // a boost or a wallet item
  int RewardCount = 1;      // money, seconds or items
  float MoneyMultiple = 1;  // of the store's advert cash reward, for money from the daily login
};

}  // namespace Tolvane::Daily
