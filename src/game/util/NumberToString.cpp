/*
 * Shortens a number for display by dividing it by the first magnitude that leaves less than 1000.
 * The overloads settle the precision and share one template. Negative numbers pass its first test
 * and so get no letter.
 */
#include "game/util/NumberToString.h"

#include <cmath>

#include "engine/core/Text.h"

namespace Tolvane::NumberToString {
namespace {

constexpr struct {
  double divisor;
  const char* suffix;
} kMagnitudes[] = {{1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}, {1e15, "Q"}};

// In the default rounding mode a half goes to the even neighbour: 1250 arrives as 1.25, becomes
// 12.5, then 12, and ends as 1.2K.
std::string OneDecimal(double number) { return engine::ToText(std::nearbyint(number * 10) / 10); }

template <class Real>
std::string Compact(Real number) {
  if (number < 1000) return OneDecimal(number);
  // The first fit wins, so the table must stay in ascending order: 15300 is under 1e6 and is
  // divided by 1e3. From 1e18 on nothing fits, and the number is written without a letter.
  for (const auto& [divisor, suffix] : kMagnitudes) {
    if (number < static_cast<Real>(divisor * 1000)) return OneDecimal(number / static_cast<Real>(divisor)) + suffix;
  }
  return engine::ToText(number);
}

}  // namespace

std::string ToString(int number) { return Compact(static_cast<float>(number)); }
std::string ToString(float number) { return Compact(number); }
std::string ToString(int64_t number) { return Compact(static_cast<double>(number)); }
std::string ToString(double number) { return Compact(number); }

}  // namespace Tolvane::NumberToString
