#pragma once

namespace Tolvane {

struct Payment {
  int money = 0;
  // How many bundles of notes carry it to the pile.
  int models = 0;

  bool operator==(const Payment&) const = default;
};

// Bonuses are fractions: 0.5 is half as much again. Halves of a coin go to the even amount.

// At a counter the two bonuses add up.
Payment CheckoutPayment(int sellValue, float managerBonus, float playerBonus);
// In the lounge they multiply: the guest adds the player's to its price, then the couch adds the manager's.
int VipPrice(int price, float playerBonus);
Payment CouchPayment(int vipPrice, float managerBonus);

}  // namespace Tolvane
