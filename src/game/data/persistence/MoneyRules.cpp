/*
 * Does the money arithmetic in a wider type first, then clamps or rejects what does not fit an
 * int.
 */
#include "game/data/persistence/MoneyRules.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace Tolvane {
int SaturatingAdd(int a, int b) { return engine::Saturate(int64_t{a} + b); }

int ScaleByRebirthRate(int value, double rate) {
  const double scaled = engine::RoundHalfEven(rate * value);
  // Clamping changes just what is out of range. NaN differs from everything, so it throws too.
  if (engine::Saturate(scaled) != scaled) {
    throw engine::OverflowError(engine::Format("{0} at rebirth rate {1} is too much money", value, rate));
  }
  return static_cast<int>(scaled);
}

int OfflineIncome(int perMinute, int64_t minutes, int cap, float guardBonus) {
  // Minutes are clamped to 32 bits first, so the product cannot overflow 64.
  const int earned = std::min(cap, engine::Saturate(int64_t{perMinute} * engine::Saturate(minutes)));
  if (earned <= 0) return 0;
  // Skips the float, which would turn 16,777,217 into 16,777,216.
  if (guardBonus == 0) return earned;
  return std::max(0, engine::Saturate((1 + guardBonus) * static_cast<float>(earned)));
}

}  // namespace Tolvane
