#pragma once

#include <string>

namespace Tolvane {

struct ShopItem;

// The badge of a discount: 0.3 reads "30%".
std::string DiscountText(float discount);
// An offer shows its badge and its struck-through price only when it is cheaper than usual.
bool HasDiscount(const ShopItem& item);

}  // namespace Tolvane
