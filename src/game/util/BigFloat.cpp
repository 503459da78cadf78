/*
 * Calculates with numbers far beyond the range of a double by keeping a float mantissa `m` and a
 * decimal exponent `n`, for the value m × 10^n. The constructor from mantissa and exponent brings
 * the mantissa to at least 1 and below 10 in size, and the arithmetic passes its results back
 * through it, so operations need not normalise for themselves. Precision is that of a float, about
 * seven digits, whatever the magnitude. Conversions to narrower types check the range first and
 * throw on overflow.
 */
#include "game/util/BigFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/container_hash/hash.hpp>
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Tolvane::Numerics {
namespace {

// A term this many decades below the other adds nothing.
constexpr int kWidestSum = 20;
// A mantissa raised beyond this might leave the range of a float.
constexpr int kLargestPower = 30;
constexpr int kTextDecimals = 10;
constexpr Decimal kLargestDecimal = 7.9228162514264337593543950335e28L;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The index is the number of whole thousands in the exponent: 10^3 gives `K`, 10^12 gives `T`, and
// 10^15 is the first of the letters. The order is therefore part of the format.
constexpr std::string_view IdleNumberSuffixes[] = {
    "",   "K",  "M",  "B",  "T",  "a",  "b",  "c",  "d",  "e",  "f",  "g",  "h",  "i",  "j",  "k",  "l",
    "m",  "n",  "o",  "p",  "q",  "r",  "s",  "t",  "u",  "v",  "w",  "x",  "y",  "z",  "aa", "ab", "ac",
    "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at",
    "au", "av", "aw", "ax", "ay", "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk",
    "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};

template <class Real>
Real PowerOfTen(auto exponent) {
  return std::pow(Real{10}, static_cast<Real>(exponent));
}

// The exponent must not be negative, as the cast to unsigned would turn it into a huge power.
BigInteger PowerOfTenExactly(int64_t exponent) { return pow(BigInteger(10), static_cast<unsigned>(exponent)); }

// Takes one optional sign and then digits alone: `+12` is 12, while a bare `-` or an empty text
// throws.
BigInteger ParseBigInteger(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    throw engine::FormatError(engine::Format("\"{0}\" is not a number", text));
  }
  BigInteger value;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return negative ? -value : value;
}

void RequireWithin(const BigFloat& value, const BigFloat& largest, std::string_view type) {
  if (value < -largest) throw engine::OverflowError(engine::Format("value is less than the {0} minimum.", type));
  if (value > largest) throw engine::OverflowError(engine::Format("value is greater than the {0} maximum.", type));
}

std::string Scientific(const BigFloat& value, int decimals) {
  return fmt::format("{:.{}f}e{}", value.m, decimals, value.n);
}

}  // namespace

const BigFloat BigFloat::Zero;
const BigFloat BigFloat::One = 1;
const BigFloat BigFloat::IntMax = kIntMax;

// For 1234.5 with exponent 2, three decades are moved over, giving 1.2345 and 5. For 0.05 the
// floor of the logarithm is -2, giving 5 and two less on the exponent. Zero and values that are
// not finite return early, as they have no usable logarithm.
BigFloat::BigFloat(float mantissa, int64_t exponent) : m(mantissa) {
  if (m == 0 || !std::isfinite(m)) return;
  const double decades = std::floor(std::log10(std::abs(double{m})));
  m = static_cast<float>(m / PowerOfTen<double>(decades));
  n = exponent + static_cast<int64_t>(decades);
}

// Goes through text: 1234.5 becomes `1.234500000e+03`, which `Parse` splits at the `e`. An
// infinity or NaN prints without digits and ends in a `FormatError`.
BigFloat::BigFloat(double value) : BigFloat(Parse(fmt::format("{:.9e}", value))) {}

BigFloat::BigFloat(const BigInteger& value) {
  constexpr int kKeptDecades = 8;
  // The count of digits less one is the decimal exponent; the sign is removed first so that it is
  // not counted.
  const int64_t decades = std::ssize(BigInteger(abs(value)).str()) - 1;
  if (decades < kKeptDecades) {
    *this = value.convert_to<float>();
    return;
  }
  // Keeps the nine leading digits, more than a float can hold. 12345678901 has exponent 10, is
  // divided by 10^2 to 123456789, and becomes about 1.2345679 with exponent 10.
  const BigInteger leading = value / PowerOfTenExactly(decades - kKeptDecades);
  *this = {leading.convert_to<float>() / PowerOfTen<float>(kKeptDecades), decades};
}

BigFloat BigFloat::Parse(std::string_view text) {
  const std::string number = engine::Replace(engine::Trim(text), ",", "");
  if (const std::size_t mark = number.find('e'); mark != std::string::npos) {
    return {engine::ParseFloat(number.substr(0, mark)),
            engine::ParseLong(engine::Replace(number.substr(mark), "e", ""))};
  }
  // This route comes back here through the constructor from double, but its text then has an
  // exponent, so the branch above ends the recursion.
  if (engine::Contains(number, ".")) return engine::ParseDouble(number);
  return ParseBigInteger(number);
}

std::optional<BigFloat> BigFloat::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const engine::FormatError&) {
    // Only malformed text becomes an empty result; other exceptions pass through to the caller.
    return std::nullopt;
  }
}

BigFloat& BigFloat::Add(const BigFloat& other) {
  // The exponent of zero says nothing of its size.
  if (other.m == 0) return *this;
  if (m == 0) return *this = other;
  const BigFloat& larger = other.n < n ? *this : other;
  const BigFloat& smaller = other.n < n ? other : *this;
  const int64_t gap = larger.n - smaller.n;
  // The smaller term is shifted to the larger exponent: 5e3 plus 2e1 has a gap of 2 and gives 5 +
  // 0.02, so 5.02e3. A sum such as 6 + 7 leaves the mantissa at 13, which the constructor turns
  // into 1.3 and one more decade.
  return *this = gap > kWidestSum ? larger : BigFloat(larger.m + smaller.m / PowerOfTen<float>(gap), larger.n);
}

BigFloat& BigFloat::Divide(const BigFloat& other) {
  if (other.m == 0) throw engine::ArgumentError("Division by zero: other");
  // The quotient of two mantissas can fall below 1, as 2 / 5 does, and is normalised to 4 with one
  // less on the exponent.
  return *this = {m / other.m, n - other.n};
}

BigFloat& BigFloat::Remainder(const BigFloat&) { throw engine::InvalidOperation("Remainder is not implemented."); }

BigFloat& BigFloat::Pow(int64_t exponent) {
  if (std::abs(exponent) <= kLargestPower) return *this = {std::pow(m, static_cast<float>(exponent)), n * exponent};
  // Exponent 75 is split into (x^2)^30 times x^15. The remainder has to be computed from a copy
  // before the next line overwrites this value.
  const BigFloat rest = BigFloat(*this).Pow(exponent % kLargestPower);
  return Pow(exponent / kLargestPower).Pow(kLargestPower).Multiply(rest);
}

BigFloat& BigFloat::Pow(float exponent) {
  if (std::abs(exponent) > kLargestPower) return Pow(exponent / kLargestPower).Pow(kLargestPower);
  const float whole = std::floor(exponent);
  // The fractional part of the exponent times `n` is seldom whole, so its own fraction moves into
  // the mantissa. For 2e3 to the power 2.5, the carry is 1.5: the mantissa is 2^2.5 × 10^0.5,
  // about 17.9, the exponent is 1 + 6, and the result is about 1.79e8.
  const double carry = double{exponent - whole} * static_cast<double>(n);
  return *this = {std::pow(m, exponent) * PowerOfTen<float>(carry - std::floor(carry)),
                  static_cast<int64_t>(std::floor(carry)) + n * static_cast<int64_t>(whole)};
}

BigFloat BigFloat::Log10() const { return BigFloat(std::log10(m)) + n; }

BigFloat BigFloat::Log(double base) const { return Log10() / std::log10(base); }

int BigFloat::CompareTo(const BigFloat& other) const {
  const BigFloat difference = *this - other;
  // Values count as equal when their difference lies more than `CompTolerancei` decades below this
  // one, which absorbs float rounding. Zero is exempt, since its exponent says nothing of its
  // size.
  const bool negligible = m != 0 && n - difference.n > CompTolerancei;
  if (difference.m == 0 || negligible) return 0;
  return difference.m < 0 ? -1 : 1;
}

std::size_t BigFloat::GetHashCode() const { return boost::hash_value(std::pair(m, n)); }

BigFloat::operator int() const {
  RequireWithin(*this, IntMax, "int");
  // As a float, the largest int rounds up to 2147483648, so the clamp is needed to keep the cast
  // in range.
  return static_cast<int>(std::clamp<double>(PowerOfTen<float>(n) * m, kIntMin, kIntMax));
}

BigFloat::operator float() const {
  RequireWithin(*this, std::numeric_limits<float>::max(), "float");
  return PowerOfTen<float>(n) * m;
}

BigFloat::operator double() const {
  RequireWithin(*this, std::numeric_limits<double>::max(), "double");
  return PowerOfTen<double>(n) * m;
}

BigFloat::operator Decimal() const {
  RequireWithin(*this, kLargestDecimal, "decimal");
  return PowerOfTen<double>(n) * m;
}

BigInteger BigFloat::ToBigInteger() const {
  constexpr int kKeptDecades = 5;
  // Bounds the power of ten below, whose exponent is cast to unsigned.
  if (n - kKeptDecades > kIntMax) throw engine::OverflowError("value is too large");
  if (+*this < IntMax) return static_cast<int>(*this);
  // Six leading digits survive: 1.5e12 becomes 150000 times 10^7.
  return static_cast<int>(m * PowerOfTen<float>(kKeptDecades)) * PowerOfTenExactly(n - kKeptDecades);
}

std::string BigFloat::ToString() const { return Scientific(*this, kTextDecimals); }

std::string BigFloat::ToHumanFriendlyString(std::optional<int> maxLength) const {
  if (!maxLength) return ToString();
  // 1.5e3 prints as `1.5000000000e3`, 14 characters; a limit of 10 leaves 6 decimals and gives
  // `1.500000e3`. Decimals are all that is cut, so a very small limit can still be exceeded.
  const int roomForDecimals = *maxLength - static_cast<int>(ToString().size()) + kTextDecimals;
  return Scientific(*this, std::clamp(roomForDecimals, 0, kTextDecimals));
}

std::string BigFloat::ToIdleFormatString() const {
  const int64_t thousands = std::max<int64_t>(0, n / 3);
  if (thousands >= std::ssize(IdleNumberSuffixes)) return ToString();
  // 1.2341e4 has one whole thousand and one decade left over, so it shows 12.34 with `K`.
  // Exponents below 1 are applied in full, as there is no smaller suffix: 5e-1 shows as 0.5.
  const double shown = m * PowerOfTen<double>(n < 1 ? n : n % 3);
  return engine::Format("{0}{1}", std::nearbyint(shown * 100) / 100, IdleNumberSuffixes[thousands]);
}

}  // namespace Tolvane::Numerics
