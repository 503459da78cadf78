/*
 * Turns colour text into channels, either straight from hex digits or through an entry of
 * palette.json. Parse splits off an alpha suffix and calls itself on the rest; both routes end in
 * ParseHex. Unreadable text gives nullopt, which Named turns into a ContentError.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Content.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

// Accepts a number only if it uses up the whole text, so trailing characters or no digits at all
// give nullopt.
template <class Number, class... Base>
std::optional<Number> ReadWhole(std::string_view text, Base... base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto digits = ReadWhole<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // Six digits get an opaque alpha byte: "#ff8000" becomes 0xff8000ff, so green is 0x80 / 255,
  // about 0.5.
  const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xff : *digits;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (const auto at = text.find('@'); at != text.npos) {
    const auto color = Parse(text.substr(0, at));
    const auto alpha = ReadWhole<float>(text.substr(at + 1));
    return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
  }
  if (text.starts_with('#')) return ParseHex(text);
  const Json* entry = Content::Instance().Document("palette.json").Find(text);
  // A palette entry must itself be hex: it cannot name another entry or carry an "@" suffix.
  return entry && entry->IsString() ? ParseHex(entry->AsString()) : std::nullopt;
}

Color Color::Named(std::string_view text) {
  if (const auto color = Parse(text)) return *color;
  throw ContentError(fmt::format("palette.json: no colour is named \"{}\"", text));
}

}  // namespace engine
