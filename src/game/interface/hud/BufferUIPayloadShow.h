#pragma once

#include <boost/describe/enum.hpp>

namespace Tolvane {

// The timed boosts of the advert circles, of rewards and of the shop. The numbers are the ones analytics report.
enum class BoostRewardType {
  None = 0,
  Movement = 1,
  Money = 2,
  Carry = 3,
  Security = 4,
  Diamond = 5,
  Cleaner = 6,
  Staff = 7
};
BOOST_DESCRIBE_ENUM(BoostRewardType, None, Movement, Money, Carry, Security, Diamond, Cleaner, Staff)

// Asks the HUD's timer badge of that boost to show itself, after its time has been added.
struct BufferUIPayloadShow {
  BoostRewardType rewardType = BoostRewardType::None;
};

}  // namespace Tolvane
