#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TimeSpan.h"

// The shop's arithmetic, apart from the records it is applied to.
namespace Tolvane::ShopRules {

// Toward zero, held at the ends of the range; NaN is 0.
int TruncateToInt(float value);
int64_t TruncateToLong(float value);

// The price an entry had before its discount, for prices in diamonds or money. A discount of 1 or more, which leaves
// nothing to divide by, counts as none.
int OriginalWholePrice(int price, float discount);

// A store's price text split into its amount and its currency (the sign before and after the amount, joined).
// Throws std::invalid_argument "Invalid price format" without digits.
struct ParsedPrice {
  double amount = 0;
  std::string currencySymbol;
};
ParsedPrice ParsePrice(std::string_view priceStr);
// The sign always in front, two decimals.
std::string FormatPrice(double price, std::string_view currencySymbol);
// A discount of 1 or more counts as none. Throws as ParsePrice does.
std::string OriginalPriceText(std::string_view discountedPriceStr, float discount);
// What the store console lists a price in dollars as.
std::string DollarText(double dollars);

// "hh:mm:ss" of the time within a day: whole days are left out.
std::string ClockText(engine::TimeSpan span);

// The first element whose running sum of chances reaches `draw`; -1 for an empty pool.
int PickByPossibility(const std::vector<float>& possibilities, float draw);

}  // namespace Tolvane::ShopRules
