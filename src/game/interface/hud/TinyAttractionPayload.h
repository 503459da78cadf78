#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Tolvane::UI::ParticleSystems {

// Asks, over the event bus, for a burst of icons to fly from a point of the screen to their counter.
struct TinyAttractionPayload {
  enum class TinyAttractionType {
    Money = 0,
    Star = 1,
    Diamond = 2,
    SkillCoin = 3,
    MoveBuff = 4,
    CarryBuff = 5,
    TempUnlockManagerVoucher = 6,
    UnlockManagerVoucher = 7,
  };

  TinyAttractionPayload() = default;
  TinyAttractionPayload(engine::Vec3 start, TinyAttractionType type, int imageCount, std::function<void()> callback);
  // One icon of "MoveBuff" or "CarryBuff".
  TinyAttractionPayload(engine::Vec3 start, const std::string& buffId, std::function<void()> callback);
  TinyAttractionPayload(engine::Vec3 start, const std::string& rewardId, int imageCount);

  // For a wallet item: its kind, and a callback that brings its counter up to date.
  void SetTypeByID(const std::string& id);

  engine::Vec3 StartScreenPoints;
  TinyAttractionType AttractionType = TinyAttractionType::Money;
  int ImageCount = 20;
  // Whose money flies; -1 is the current store's.
  int StoreIndx = -1;
  // Runs once: when the first icon lands, or at once when none flies. It is dropped if the store is left before that.
  std::function<void()> OnDelayCallback;
};

}  // namespace Tolvane::UI::ParticleSystems

namespace Tolvane {
using UI::ParticleSystems::TinyAttractionPayload;
using TinyAttractionType = TinyAttractionPayload::TinyAttractionType;

// Flies icons of money, stars or a wallet item that is already credited. Its counter catches up as the first one lands.
void FlyToCounter(TinyAttractionType type, engine::Vec2 screenPoint, int icons);
}  // namespace Tolvane
