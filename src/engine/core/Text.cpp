/*
 * Formats values into text and parses text into values. FormatValues copies a pattern and hands
 * each hole to FillHole, which picks a value and its style; styled numbers are split into decimal
 * digits by DigitsOf and then rounded and padded as text by Styled. The parsers share TryParse,
 * which returns nothing on bad input, and the Parse functions turn that into a FormatError.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// More digits would show the binary error: the float 0.1 with nine digits reads 0.100000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kLongestStyle = 99;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A number as its decimal digits, so that rounding follows what is shown and not the binary value behind it.
struct Digits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// Removing the sign from the text also works for the lowest int64_t, which has no positive
// counterpart.
Digits DigitsOf(int64_t number) { return {number < 0, Replace(std::to_string(number), "-", ""), ""}; }

Digits DigitsOf(double number, int significant) {
  // Scientific form gives the digits and the place of the point. With 7 digits, 1234.5 prints as
  // 1.234500e+03, so four digits are whole: "1234" and "500".
  const std::vector<std::string> halves = Split(fmt::format("{:.{}e}", std::abs(number), significant - 1), 'e');
  std::string digits = Replace(halves[0], ".", "");
  const int wholeCount = ParseInt(halves[1]) + 1;
  // Below 1 there is no whole part, and the zeros after the point are put back: 0.05 has exponent
  // -2, so one zero precedes its digits.
  if (wholeCount <= 0) return {number < 0, "", std::string(-wholeCount, '0') + digits};
  // A number with more whole digits than significant ones is filled up with zeros.
  digits.resize(std::max(significant, wholeCount), '0');
  return {number < 0, digits.substr(0, wholeCount), digits.substr(wholeCount)};
}

struct NumberStyle {
  size_t leastWhole = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
};

NumberStyle ReadStyle(std::string_view style) {
  // In a pattern, a 0 is a digit that is always shown and a # one that may be left out: "0.0#"
  // means at least one whole digit and one or two decimals.
  if (style.find_first_not_of("0#.") == std::string_view::npos) {
    const size_t point = style.find('.');
    const std::string_view decimals = point == std::string_view::npos ? "" : style.substr(point + 1);
    const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
    return {zeros(style.substr(0, point)), zeros(decimals), decimals.size()};
  }
  // The style has at least one character here, since an empty one passes the test above.
  const int count = TryParseInt(style.substr(1)).value_or(-1);
  if (count >= 0 && count <= kLongestStyle) {
    const auto size = static_cast<size_t>(count);
    // D3 pads 7 to 007, and F2 shows exactly two decimals.
    if (style[0] == 'D') return {std::max<size_t>(size, 1), 0, 0};
    if (style[0] == 'F') return {1, size, size};
  }
  throw FormatError(fmt::format("\"{}\" is not a number style", style));
}

// Carries through trailing nines: "199" becomes "200", and "99" grows to "100". Empty digits
// become "1", which is how 0.5 rounds up when no decimals are shown.
void AddOne(std::string& digits) {
  auto digit = digits.rbegin();
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(0, "1");
  } else {
    ++*digit;
  }
}

std::string Styled(Digits number, const NumberStyle& style) {
  // One digit beyond those shown is kept to decide the rounding. Halves go away from zero, so
  // 1.005 with F2 gives 1.01 although its binary value lies slightly below.
  number.fraction.resize(style.mostDecimals + 1, '0');
  std::string digits = number.whole + number.fraction.substr(0, style.mostDecimals);
  if (number.fraction.back() >= '5') AddOne(digits);
  // A negative number that rounds to zero loses its sign: -0.004 with F2 gives 0.00.
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;

  // Counted from the end, because a carry may have added a digit: 9.96 with one decimal becomes
  // "100", then 10.0.
  std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
  std::string decimals = digits.substr(whole.size());
  // This empties a whole part of zeros; the padding below restores as many as the style asks for.
  whole.erase(0, whole.find_first_not_of('0'));
  while (decimals.size() > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
  return fmt::format("{}{:0>{}}{}{}", number.negative && !isZero ? "-" : "", whole, style.leastWhole,
                     decimals.empty() ? "" : ".", decimals);
}

std::string RealText(double number, int significant, std::string_view style) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  if (!style.empty()) return Styled(DigitsOf(number, significant), ReadStyle(style));
  // The test for zero also keeps negative zero from showing as -0. Large numbers turn to an
  // exponent: the float 12345678 gives 1.234568E+07.
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, significant);
}

std::string FillHole(std::string_view hole, std::span<const TextValue> values) {
  const size_t colon = hole.find(':');
  // An unreadable index becomes -1, so it fails the same range check as one that is too large.
  const int index = TryParseInt(hole.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(values)) throw FormatError(fmt::format("no value for {{{}}}", hole));
  return values[index].ToText(colon == std::string_view::npos ? "" : hole.substr(colon + 1));
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes no leading plus, so one is removed, but "+-5" must not pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses leftovers as in "12px", and also "inf" and "nan", which from_chars accepts for
  // floating-point types.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class Value>
Value Required(std::optional<Value> value, std::string_view text, std::string_view kind) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // Only the 26 ASCII letters move; other bytes, such as those of UTF-8 sequences, stay as they
    // are.
    if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
  }
  return shifted;
}

}  // namespace

std::string TextValue::ToText(std::string_view style) const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const auto* number = std::get_if<float>(&value)) return RealText(*number, kFloatDigits, style);
  if (const auto* number = std::get_if<double>(&value)) return RealText(*number, kDoubleDigits, style);
  if (const auto* number = std::get_if<int64_t>(&value)) {
    // Whole numbers skip the conversion to double, which could not hold all 19 digits.
    return style.empty() ? std::to_string(*number) : Styled(DigitsOf(*number), ReadStyle(style));
  }
  return std::string(std::get<std::string_view>(value));
}

std::string FormatValues(std::string_view pattern, std::span<const TextValue> values) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Steps over the first brace here and the second in the loop, so "{{0}}" comes out as {0}.
      text += pattern[at++];
    } else if (rest[0] != '{' && rest[0] != '}') {
      text += rest[0];
    } else {
      const size_t close = rest.find('}');
      // A close at 0 is a lone closing brace; none at all means that the hole never ends.
      if (close == 0 || close == std::string_view::npos) {
        throw FormatError(fmt::format("\"{}\" has an unmatched brace", pattern));
      }
      text += FillHole(rest.substr(1, close - 1), values);
      at += close;
    }
  }
  return text;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trimmed(text), "true")) return true;
  if (EqualsIgnoringCase(Trimmed(text), "false")) return false;
  return std::nullopt;
}

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "a 32-bit whole number"); }
int64_t ParseLong(std::string_view text) { return Required(TryParseLong(text), text, "a 64-bit whole number"); }
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Required(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Required(TryParseBool(text), text, "true or false"); }

std::vector<std::string> Split(std::string_view text, char separator) {
  // There is always one piece more than there are separators: "a,,b" gives three, and empty text
  // gives one empty piece.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty search text would match forever without advancing, so it leaves the text unchanged.
  // Inserted text is not searched again: replacing "aa" with "a" in "aaa" gives "aa".
  for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return replaced.append(text);
}

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }
bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

}  // namespace engine
