/*
 * Checks the gem price of finishing a pad, the goods that one advert pays for, and the particle
 * count of a paying step.
 */
#include <gtest/gtest.h>

#include "game/progression/unlocks/PadPricing.h"
#include "game/progression/unlocks/UnlockerEffect.h"

namespace Tolvane {
namespace {

TEST(PadPricing, AMoneyPadCostsItsUnpaidShare) {
  // With 100 of 400 paid, 7.5 of the 10 gems remain and round up to 8; the price stays at 1 or
  // more.
  const struct {
    int price, paid, gems;
  } cases[] = {{400, 0, 10}, {400, 100, 8}, {400, 200, 5}, {400, 380, 1}, {400, 400, 1}, {0, 0, 1}};
  for (const auto& [price, paid, gems] : cases) EXPECT_EQ(GemsForMoneyPad({price, paid, {}}, 10), gems) << paid;
}

TEST(PadPricing, AGoodsPadCostsTheDearestThingItLacks) {
  // Cash of 220 at 100 per advert is 2.2 adverts of 5 gems, so 11. In the second row the goods
  // decide: 3 * 1.5 = 4.5, rounded up to 5.
  const struct {
    PadDebt debt;
    int cashPerAdvert, gems;
  } cases[] = {{{220, 0, {{3, 1}}}, 100, 11},
               {{220, 200, {{3, 1}, {3, 1.5f}}}, 100, 5},
               {{220, 220, {{3, 0}}}, 100, 1},
               {{220, 0, {{3, 1}}}, 0, 1}};
  for (const auto& [debt, cashPerAdvert, gems] : cases) EXPECT_EQ(GemsForGoodsPad(debt, 5, cashPerAdvert), gems);
}

TEST(PadPricing, AnAdvertCoversItsWorthInGoodsAndAllThatAreWorthNothing) {
  EXPECT_EQ(GoodsCoveredByAdvert({8, 2}, 5), 2.5f);
  EXPECT_EQ(GoodsCoveredByAdvert({2, 2}, 5), 2);
  EXPECT_EQ(GoodsCoveredByAdvert({8, 0}, 5), 8);
}

TEST(PadPricing, APayingStepThrowsOneToAHundredParticles) {
  // The fraction of a strength does not count, so 1.9 gives 10 and not 19.
  const std::pair<float, int> cases[] = {{0.05f, 1}, {1.9f, 10}, {15, 100}, {1e30f, 100}, {INFINITY, 1}};
  for (const auto& [strength, count] : cases) EXPECT_EQ(PaymentParticleCount(strength, 10), count) << strength;
}

}  // namespace
}  // namespace Tolvane
