#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/shop/circles/CircleAdRewardManager.h"

namespace Tolvane::Plyview::Payloads {

// One circle's offer, which opens the boost popup. Taking it runs OnOK with the seconds of advert watched, or 0 when
// it was paid in diamonds.
struct AdBufferPayload {
  std::string title;
  std::string description;
  // The boost's size: 150%, +1, +4, or the money it pays.
  std::string descriptionAmount;
  CircleAdReward::CircleAdRewardManager::RewardType rewardType =
      CircleAdReward::CircleAdRewardManager::RewardType::None;
  // 0 shows none.
  std::int32_t durationMinutes = 0;
  // Icons that the diamonds fly in.
  std::int32_t count = 0;
  std::function<void(float)> OnOK;
};

}  // namespace Tolvane::Plyview::Payloads

namespace Tolvane {
using Plyview::Payloads::AdBufferPayload;
}
