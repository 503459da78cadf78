#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Number texts, text templates and parsing. Nothing here depends on the device's locale.
namespace engine {

// Anything that can fill a hole of a text template. It does not own a text it is given.
class TextValue {
 public:
  TextValue(bool flag) : value(flag) {}
  TextValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  TextValue(float number) : value(number) {}
  TextValue(double number) : value(number) {}
  TextValue(const char* text) : value(std::string_view(text)) {}
  TextValue(std::string_view text) : value(text) {}
  TextValue(const std::string& text) : value(std::string_view(text)) {}

  std::string ToText(std::string_view style) const;

 private:
  std::variant<bool, int64_t, float, double, std::string_view> value;
};

// With no style a float shows 7 significant digits and a double 15, without trailing zeros ("0.3", "1E+18"), and a
// bool is "True" or "False". Styles: "D2" (a whole number of at least 2 digits), "F1" (1 decimal), and pictures such
// as "00", "0.0" or "0.##". Halves round away from zero. A style that is none of these throws FormatError.
inline std::string ToText(TextValue value, std::string_view style = {}) { return value.ToText(style); }

// Fills the holes "{0}", "{1:00}" of a template; "{{" and "}}" stand for braces. A malformed hole, or one without a
// value, throws FormatError.
std::string FormatValues(std::string_view pattern, std::span<const TextValue> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  return FormatValues(pattern, std::initializer_list<TextValue>{TextValue(values)...});
}

// The whole text, blanks round it aside, must be one number that fits the type.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  // "true" or "false", in any case

// The same, throwing FormatError.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// Keeps empty pieces, so an empty text gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

// Only the letters a to z have a case here.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
