/*
 * Checks what kind of JSON value it has before converting it, and reports a mismatch by saying
 * what would have fitted. The functions in detail do the work that is the same for many field
 * types, so that the header's templates need only supply limits, names or storage.
 */
#include "engine/core/Codec.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace detail {
namespace {

// JSON has no way to write these as numbers.
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kNotANumber = "NaN";

}  // namespace

std::int64_t ReadInteger(const Reader& from, std::int64_t min, std::int64_t max) {
  if (!from.Value().IsInteger()) from.Expected("a whole number");
  const std::int64_t value = from.Value().AsInteger();
  if (value < min || value > max) from.Expected(fmt::format("a whole number from {} to {}", min, max));
  return value;
}

std::int64_t ReadEnum(const Reader& from, std::span<const Enumerator> names) {
  const Json& value = from.Value();
  // A number is taken as it is, even if no name has it. An enum without names can be read only
  // this way.
  if (value.IsInteger() || names.empty()) return from.As<int>();
  if (value.IsArray()) {
    // Names worth 1 and 4 combine to 5, and an empty list gives 0.
    std::int64_t flags = 0;
    for (std::size_t i = 0; i < value.Size(); ++i) flags |= ReadEnum(from.Item(i), names);
    return flags;
  }
  std::vector<std::string_view> known;
  for (const auto& [name, number] : names) {
    if (value.IsString() && value.AsString() == name) return number;
    known.push_back(name);
  }
  from.Expected(fmt::format("one of {}", fmt::join(known, ", ")));
}

double ReadReal(const Reader& from) {
  using Limits = std::numeric_limits<double>;
  const Json& value = from.Value();
  if (value.IsNumber()) return value.AsNumber();
  if (value == Json(kInfinity)) return Limits::infinity();
  if (value == Json(kNegativeInfinity)) return -Limits::infinity();
  if (value == Json(kNotANumber)) return Limits::quiet_NaN();
  from.Expected("a number");
}

Json WriteReal(double value) {
  if (std::isfinite(value)) return value;
  // NaN is tested first because it fails the comparison with 0 and would come out as negative
  // infinity.
  return std::isnan(value) ? kNotANumber : value > 0 ? kInfinity : kNegativeInfinity;
}

void ReadVector(const Reader& from, std::span<float> components) {
  const bool uniform = from.Value().IsNumber();
  if (!uniform && (!from.Value().IsArray() || from.Value().Size() != components.size())) {
    from.Expected(fmt::format("a list of {} numbers", components.size()));
  }
  for (std::size_t i = 0; i < components.size(); ++i) {
    components[i] = uniform ? from.As<float>() : from.Item(i).As<float>();
  }
}

Json KeyAsValue(const std::string& key) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be used up: "12" becomes a number, while "12a" stops early and stays a
  // text. So does a row of digits too large for 64 bits.
  return error == std::errc() && end == key.data() + key.size() ? Json(number) : Json(key);
}

}  // namespace detail

void Codec<bool>::Read(const Reader& from, bool& value) {
  if (!from.Value().IsBool()) from.Expected("true or false");
  value = from.Value().AsBool();
}

void Codec<Color>::Read(const Reader& from, Color& value) {
  // A value that is not a text takes the same way out as a text that does not parse.
  const auto color = from.Value().IsString() ? Color::Parse(from.Text()) : std::nullopt;
  if (!color) from.Expected("a colour from palette.json or \"#rrggbb\"");
  value = *color;
}

void Codec<Quat>::Read(const Reader& from, Quat& value) {
  value = FromEuler(from.Value().IsNumber() ? Vec3(0, from.As<float>(), 0) : from.As<Vec3>());
}

}  // namespace engine
