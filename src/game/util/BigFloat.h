#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace Tolvane::Numerics {

using BigInteger = boost::multiprecision::cpp_int;
// For sums of up to 28 digits.
using Decimal = long double;

// A number far beyond the range of a double, to about seven digits: m x 10^n, where m is 0 or lies from 1 up to 10.
struct BigFloat {
  // A difference more than this many decades below the left value counts as none, so 100 equals 100.5.
  static constexpr int CompTolerancei = 2;
  static const BigFloat Zero;
  static const BigFloat One;
  static const BigFloat IntMax;

  BigFloat() = default;
  BigFloat(float m, int64_t n);
  BigFloat(std::integral auto value) : BigFloat(static_cast<float>(value), 0) {}
  BigFloat(float value) : BigFloat(value, 0) {}
  BigFloat(double value);
  BigFloat(Decimal value) : BigFloat(static_cast<float>(value), 0) {}
  BigFloat(const BigInteger& value);

  // Reads "1,234", "0.5" or "2.5e300", and throws engine::FormatError for anything else.
  static BigFloat Parse(std::string_view text);
  static std::optional<BigFloat> TryParse(std::string_view text);

  // These change the number itself.
  BigFloat& Add(const BigFloat& other);
  BigFloat& Subtract(const BigFloat& other) { return Add(-other); }
  BigFloat& Multiply(const BigFloat& other) { return *this = {m * other.m, n + other.n}; }
  // Throws engine::ArgumentError for zero.
  BigFloat& Divide(const BigFloat& other);
  // Throws engine::InvalidOperation: seven digits are too few for a remainder.
  BigFloat& Remainder(const BigFloat& other);
  BigFloat& Negate() { return m = -m, *this; }
  BigFloat& Abs() { return m < 0 ? Negate() : *this; }
  BigFloat& Pow(int exponent) { return Pow(int64_t{exponent}); }
  BigFloat& Pow(int64_t exponent);
  BigFloat& Pow(float exponent);
  BigFloat& operator++() { return Add(One); }
  BigFloat& operator--() { return Subtract(One); }

  friend BigFloat operator+(BigFloat left, const BigFloat& right) { return left.Add(right); }
  friend BigFloat operator-(BigFloat left, const BigFloat& right) { return left.Subtract(right); }
  friend BigFloat operator*(BigFloat left, const BigFloat& right) { return left.Multiply(right); }
  friend BigFloat operator/(BigFloat left, const BigFloat& right) { return left.Divide(right); }
  friend BigFloat operator%(BigFloat left, const BigFloat& right) { return left.Remainder(right); }
  friend BigFloat operator^(BigFloat base, int exponent) { return base.Pow(exponent); }
  BigFloat operator-() const { return BigFloat(*this).Negate(); }
  // The absolute value.
  BigFloat operator+() const { return BigFloat(*this).Abs(); }

  BigFloat Log10() const;
  BigInteger Log10i() const { return n; }
  BigFloat Log(double base) const;

  // -1, 0 or 1.
  int CompareTo(const BigFloat& other) const;
  static int Compare(const BigFloat& left, const BigFloat& right) { return left.CompareTo(right); }
  bool Equals(const BigFloat& other) const { return CompareTo(other) == 0; }
  bool operator==(const BigFloat& other) const { return Equals(other); }
  std::partial_ordering operator<=>(const BigFloat& other) const { return CompareTo(other) <=> 0; }
  std::size_t GetHashCode() const;

  // Each throws engine::OverflowError for a value that the type cannot hold.
  explicit operator int() const;
  explicit operator float() const;
  explicit operator double() const;
  explicit operator Decimal() const;
  BigInteger ToBigInteger() const;

  // "1.5000000000e3".
  std::string ToString() const;
  // The same with as many decimals as fit.
  std::string ToHumanFriendlyString(std::optional<int> maxLength = std::nullopt) const;
  // "1.5K", on through M, B, T, a to z and aa to bz, and beyond those as ToString.
  std::string ToIdleFormatString() const;

  float m = 0;
  int64_t n = 0;
};

}  // namespace Tolvane::Numerics
