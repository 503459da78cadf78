/*
 * Turns a price and its bonuses into whole money and a number of note bundles through one shared
 * scaling step.
 */
#include "game/store/facilities/Payment.h"

#include "engine/core/Math.h"

namespace Tolvane {
namespace {

constexpr float kModelsAtPlainPrice = 3;

Payment Scaled(int price, float factor) {
  return {engine::RoundToInt(factor * static_cast<float>(price)), engine::Saturate(factor * kModelsAtPlainPrice)};
}

}  // namespace

// A value of 10 with bonuses of 0.5 and 0.25 gives 10 × 1.75 = 17.5, rounded to 18.
Payment CheckoutPayment(int sellValue, float managerBonus, float playerBonus) {
  return Scaled(sellValue, managerBonus + 1 + playerBonus);
}

// Rounded here and again in CouchPayment: 10 with 0.25 becomes 12, and that with 0.5 becomes 18.
int VipPrice(int price, float playerBonus) { return Scaled(price, playerBonus + 1).money; }

Payment CouchPayment(int vipPrice, float managerBonus) { return Scaled(vipPrice, managerBonus + 1); }

}  // namespace Tolvane
