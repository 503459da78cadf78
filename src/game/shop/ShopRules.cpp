/*
 * Does the shop's number work in free functions that keep no state: whole prices, price texts,
 * clock texts and weighted picks. The price texts build on each other: OriginalPriceText splits a
 * price with ParsePrice, divides the amount and joins it again with FormatPrice, which DollarText
 * also uses. Whole prices go through the Truncate template instead.
 */
#include "game/shop/ShopRules.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Text.h"

namespace Tolvane::ShopRules {
namespace {

// The limits are tested before the cast because casting a float outside the integer's range is
// undefined. The largest int64_t becomes 2^63 as a double, one more than fits, so the test has to
// be >= and not >.
template <class Integer>
Integer Truncate(float value) {
  // NaN would fail both range tests below and reach the cast.
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(static_cast<double>(value));
  if (whole <= static_cast<double>(std::numeric_limits<Integer>::min())) return std::numeric_limits<Integer>::min();
  if (whole >= static_cast<double>(std::numeric_limits<Integer>::max())) return std::numeric_limits<Integer>::max();
  return static_cast<Integer>(whole);
}

bool IsAmountCharacter(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; }

// A single-precision fraction as the seven digits it was written with.
double AsWritten(float value) { return engine::ParseDouble(engine::ToText(value)); }

}  // namespace

int TruncateToInt(float value) { return Truncate<int>(value); }
int64_t TruncateToLong(float value) { return Truncate<int64_t>(value); }

int OriginalWholePrice(int price, float discount) {
  // Written as !(discount > 0) so that NaN also counts as no discount. A price of 50 at 0.5 gives
  // 50 / 0.5 = 100.
  if (!(discount > 0) || discount >= 1) return price;
  return TruncateToInt(static_cast<float>(price) / (1.0f - discount));
}

// "US$1,234.50" gives 1234.5 and "US$"; "12 €" gives 12 and " €", whose space FormatPrice trims
// away.
ParsedPrice ParsePrice(std::string_view priceStr) {
  std::size_t start = 0;
  while (start < priceStr.size() && !std::isdigit(static_cast<unsigned char>(priceStr[start]))) ++start;
  if (start == priceStr.size()) throw std::invalid_argument("Invalid price format");
  // The amount begins where the run of digits and separators that holds the first digit begins.
  while (start > 0 && IsAmountCharacter(priceStr[start - 1])) --start;
  std::size_t end = start;
  while (end < priceStr.size() && IsAmountCharacter(priceStr[end])) ++end;

  std::string amount;
  for (char c : priceStr.substr(start, end - start)) {
    if (c != ',') amount += c;  // a comma groups thousands
  }
  ParsedPrice parsed;
  const std::optional<double> value = engine::TryParseDouble(amount);
  if (!value) throw std::invalid_argument("Invalid price format");
  parsed.amount = *value;
  parsed.currencySymbol = std::string(priceStr.substr(0, start)) + std::string(priceStr.substr(end));
  return parsed;
}

std::string FormatPrice(double price, std::string_view currencySymbol) {
  return engine::Trim(currencySymbol) + engine::ToText(price, "F2");
}

std::string OriginalPriceText(std::string_view discountedPriceStr, float discount) {
  const ParsedPrice parsed = ParsePrice(discountedPriceStr);
  // AsWritten makes the float 0.3 the double 0.3 and not 0.300000012, so "$6.99" becomes 6.99 /
  // 0.7 and reads "$9.99".
  const double share = !(discount > 0) || discount >= 1 ? 0 : AsWritten(discount);
  return FormatPrice(parsed.amount / (1 - share), parsed.currencySymbol);
}

std::string DollarText(double dollars) { return FormatPrice(dollars, "$"); }

std::string ClockText(engine::TimeSpan span) {
  const auto two = [](int value) { return engine::ToText(value, "D2"); };
  return two(span.Hours()) + ":" + two(span.Minutes()) + ":" + two(span.Seconds());
}

int PickByPossibility(const std::vector<float>& possibilities, float draw) {
  float sum = 0;
  for (int index = 0; index < static_cast<int>(possibilities.size()); ++index) {
    sum += possibilities[index];
    if (sum >= draw) return index;
  }
  // A draw above the total of the chances falls to the last entry.
  return possibilities.empty() ? -1 : static_cast<int>(possibilities.size()) - 1;
}

}  // namespace Tolvane::ShopRules
