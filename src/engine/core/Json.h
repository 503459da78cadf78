#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A JSON value. Objects keep their members in order. Asking a value for what it is not throws FormatError.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  Json();
  Json(bool value);
  template <std::integral T>
  Json(T value) : Json() {
    kind = Kind::Integer;
    integer = static_cast<std::int64_t>(value);
  }
  Json(double value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

  // Safe on hostile text: anything malformed or nested too deeply throws FormatError.
  static Json Parse(std::string_view text);
  // On one line.
  std::string Dump() const;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInteger() const { return kind == Kind::Integer; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;

  // The items of an array, or the member values of an object; Key(i) names Items()[i].
  const std::vector<Json>& Items() const { return items; }
  std::vector<Json>& Items() { return items; }
  const std::string& Key(std::size_t index) const { return keys.at(index); }
  std::size_t Size() const { return items.size(); }

  // Null when there is no such member, or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // Throws KeyNotFound.
  const Json& At(std::string_view key) const;

  // A null value becomes an array or an object when it is first added to.
  Json& Push(Json item);
  Json& Set(std::string_view key, Json value);
  // Adds a member that is known to be new, without searching.
  Json& Append(std::string key, Json value);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  void Require(Kind wanted, const char* description) const;
  void DumpTo(std::string& out) const;

  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::string> keys;
};

}  // namespace engine
