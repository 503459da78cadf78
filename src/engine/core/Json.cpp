/*
 * Parses, holds, edits and writes JSON values. Parsing streams the library's events into Builder,
 * which hangs each value into the innermost open container, so no second document tree is built.
 * An object keeps its member names and values in two parallel vectors, which have to grow and
 * shrink together. The As methods go through Require, which turns a wrong kind into a FormatError.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// Builds a Json as the parser reports what it meets.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Integers are stored signed, so a larger value becomes a real: 9223372036854775808, one past
    // the signed maximum, is kept as a double.
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  // Parsing text does not produce binary values; false would stop the parser.
  bool binary(binary_t&) override { return false; }
  bool key(std::string& value) override {
    nextKey = std::move(value);
    return true;
  }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // Library messages start with a bracketed identifier; this skips it with the space after it,
    // and caps the rest because the message may quote the input.
    throw FormatError(std::string(message.substr(message.find(']') + 2, kMaxMessage)));
  }

 private:
  static constexpr std::size_t kMaxDepth = 100;
  static constexpr std::size_t kMaxMessage = 300;

  Json& Place(Json value) {
    if (open.empty()) return result = std::move(value);
    Json& parent = *open.back();
    // The name moves into the parent as soon as a nested container opens, before the keys inside
    // it overwrite nextKey. Append does not search, so a key repeated in the text yields two
    // members, of which Find returns the first.
    return parent.IsArray() ? parent.Push(std::move(value)) : parent.Append(std::move(nextKey), std::move(value));
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    // One hundred nested containers pass and the next one throws. This bounds the recursion of
    // DumpTo, of comparison and of destruction for parsed values.
    if (open.size() == kMaxDepth) throw FormatError("JSON is nested too deeply");
    open.push_back(&Place(std::move(container)));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  // These pointers stay valid because values are added only to the innermost container. A parent's
  // vector can reallocate only after the child that was open in it has closed.
  std::vector<Json*> open;
  std::string nextKey;
};

void AppendQuoted(std::string& out, const std::string& text) {
  // Printable ASCII without quotes or backslashes needs no escaping and skips the library.
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (plain) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    // Other UTF-8 is written as it is, and invalid bytes become the replacement character where
    // the default handler would throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace

Json::Json() = default;
// A bool shares the integer field, as 0 or 1.
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind = Kind::Array;
  array.items = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json object;
  object.kind = Kind::Object;
  // With a repeated key the last value wins, in the place of the first.
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The returned flag can be ignored, since parse_error throws on failure.
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  switch (kind) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Bool:
      out += integer ? "true" : "false";
      return;
    case Kind::Integer:
      out += fmt::format_int(integer).c_str();
      return;
    case Kind::Real:
      // JSON has no notation for infinity or NaN, so these are written as null and do not come
      // back as numbers.
      out += std::isfinite(real) ? fmt::to_string(real) : "null";
      return;
    case Kind::String:
      return AppendQuoted(out, text);
    case Kind::Array:
    case Kind::Object:
      out += IsArray() ? '[' : '{';
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        if (IsObject()) {
          AppendQuoted(out, keys[i]);
          out += ':';
        }
        items[i].DumpTo(out);
      }
      out += IsArray() ? ']' : '}';
  }
}

void Json::Require(Kind wanted, const char* description) const {
  // The offending value is quoted in the message, cut to 60 characters.
  if (kind != wanted) throw FormatError(fmt::format("expected {}, found {:.60}", description, Dump()));
}

bool Json::AsBool() const {
  Require(Kind::Bool, "true or false");
  return integer;
}

std::int64_t Json::AsInteger() const {
  // A real is refused even when it is whole, such as 2.0.
  Require(Kind::Integer, "a whole number");
  return integer;
}

double Json::AsNumber() const {
  // Beyond 2 to the 53rd a double cannot hold each integer: 9007199254740993 comes back as
  // 9007199254740992.
  if (IsInteger()) return static_cast<double>(integer);
  Require(Kind::Real, "a number");
  return real;
}

const std::string& Json::AsString() const {
  Require(Kind::String, "a text");
  return text;
}

const Json* Json::Find(std::string_view key) const {
  // Other kinds have no keys, so the search ends empty for them without a check of the kind. It is
  // linear in the number of members.
  const auto found = std::find(keys.begin(), keys.end(), key);
  return found == keys.end() ? nullptr : &items[found - keys.begin()];
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  throw KeyNotFound(fmt::format("expected a member \"{}\"", key));
}

Json& Json::Push(Json item) {
  if (IsNull()) kind = Kind::Array;
  Require(Kind::Array, "a list");
  // The reference returned holds only until the next addition, which may move the items.
  return items.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
  if (Json* member = Find(key)) return *member = std::move(value);
  return Append(std::string(key), std::move(value));
}

Json& Json::Append(std::string key, Json value) {
  if (IsNull()) kind = Kind::Object;
  Require(Kind::Object, "an object");
  keys.push_back(std::move(key));
  return items.emplace_back(std::move(value));
}

void Json::Erase(std::string_view key) {
  const auto found = std::find(keys.begin(), keys.end(), key);
  if (found == keys.end()) return;
  // The value goes first, because erasing the key invalidates the iterator that its index is
  // computed from.
  items.erase(items.begin() + (found - keys.begin()));
  keys.erase(found);
}

bool Json::operator==(const Json& other) const {
  // Integer 1 equals real 1.0, also inside lists and objects. Otherwise kinds must match, and
  // members must stand in the same order for two objects to be equal.
  if (IsNumber() && other.IsNumber() && kind != other.kind) return AsNumber() == other.AsNumber();
  return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
         keys == other.keys && items == other.items;
}

}  // namespace engine
