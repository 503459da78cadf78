/*
 * Works out what finishing a pad costs in diamonds and what one advert covers, from its arguments
 * alone.
 */
#include "game/progression/unlocks/PadPricing.h"

#include "engine/core/Math.h"

namespace Tolvane {
namespace {

int WholeGems(float gems) { return std::max(engine::CeilToInt(gems), 1); }

}  // namespace

int GemsForMoneyPad(const PadDebt& debt, float wholePadGems) {
  if (debt.price <= 0) return 1;
  // Price 200, paid 150 and wholePadGems 10 leave a quarter: 2.5, rounded up to 3.
  return WholeGems(wholePadGems * (1 - static_cast<float>(debt.paid) / static_cast<float>(debt.price)));
}

int GemsForGoodsPad(const PadDebt& debt, float gemsPerAdvert, int cashPerAdvert) {
  if (cashPerAdvert <= 0) return 1;
  float gems = gemsPerAdvert * static_cast<float>(debt.MissingMoney()) / static_cast<float>(cashPerAdvert);
  // The maximum, not the sum: money worth 15 and goods worth 8 cost 15.
  for (const auto& [missing, gemPrice] : debt.goods) gems = std::max(gems, gemPrice * static_cast<float>(missing));
  return WholeGems(gems);
}

float GoodsCoveredByAdvert(const PadDebt::Goods& goods, float gemsPerAdvert) {
  const auto missing = static_cast<float>(goods.missing);
  // Goods without a price count as wholly covered, which also avoids dividing by zero.
  return goods.gemPrice > 0 ? std::min(gemsPerAdvert / goods.gemPrice, missing) : missing;
}

}  // namespace Tolvane
