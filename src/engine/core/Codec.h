#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/Reader.h"

// How each type of field is read from and written to JSON. To teach the engine another, specialise engine::Codec:
//
//   static void Read(const Reader& from, T& value);
//   static Json Write(const T& value);                        // when it is saved
//   static void Relink(T& value, const Relinker& relinker);   // when it holds a Ref to an object or a component
namespace engine {

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    return {};
  }
}

// Reads saved or fetched data. Missing fields keep their values, unknown ones are skipped, and a value of the wrong
// kind throws FormatError.
template <class T>
void FromJson(const Json& json, T& value, std::string sourceName = "data") {
  const Reader::Source source{std::move(sourceName), false};
  Reader(json, source).Read(value);
}

namespace detail {

struct Enumerator {
  std::string_view name;
  std::int64_t value;
};

std::int64_t ReadInteger(const Reader& from, std::int64_t min, std::int64_t max);
std::int64_t ReadEnum(const Reader& from, std::span<const Enumerator> names);
double ReadReal(const Reader& from);
Json WriteReal(double value);
void ReadVector(const Reader& from, std::span<float> components);
// A member's name as the value it spells: a number when it is all digits.
Json KeyAsValue(const std::string& key);

template <class T>
void Relink(T& value, const Relinker& relinker) {
  if constexpr (requires { Codec<T>::Relink(value, relinker); }) Codec<T>::Relink(value, relinker);
}

template <class T>
std::span<const Enumerator> EnumeratorsOf() {
  if constexpr (boost::describe::has_describe_enumerators<T>::value) {
    static constexpr auto kNames = []<template <class...> class List, class... D>(List<D...>) {
      return std::array{Enumerator{D::name, static_cast<std::int64_t>(D::value)}...};
    }(boost::describe::describe_enumerators<T>());
    return kNames;
  } else {
    return {};
  }
}

}  // namespace detail

// The name of a member of an enum that has a BOOST_DESCRIBE_ENUM; its number when it has no name.
template <class T>
std::string EnumName(T value) {
  for (const auto& [name, number] : detail::EnumeratorsOf<T>()) {
    if (number == static_cast<std::int64_t>(value)) return std::string(name);
  }
  return std::to_string(static_cast<std::int64_t>(value));
}

template <>
struct Codec<bool> {
  static void Read(const Reader& from, bool& value);
  static Json Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
  static void Read(const Reader& from, T& value) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(detail::ReadInteger(from, Limits::min(), Saturate<std::int64_t>(Limits::max())));
  }
  static Json Write(T value) { return value; }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(const Reader& from, T& value) { value = static_cast<T>(detail::ReadReal(from)); }
  static Json Write(T value) { return detail::WriteReal(value); }
};

// Read from a number, a name, or a list of names to combine as flags. Written as a number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Reader& from, T& value) {
    value = static_cast<T>(detail::ReadEnum(from, detail::EnumeratorsOf<T>()));
  }
  static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <>
struct Codec<std::string> {
  static void Read(const Reader& from, std::string& value) { value = from.Text(); }
  static Json Write(const std::string& value) { return value; }
};

template <>
struct Codec<Json> {
  static void Read(const Reader& from, Json& value) { value = from.Value(); }
  static Json Write(const Json& value) { return value; }
};

template <>
struct Codec<Color> {
  static void Read(const Reader& from, Color& value);
};

// A list of numbers, or one number for all of them.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
  static void Read(const Reader& from, glm::vec<N, float>& value) { detail::ReadVector(from, {&value.x, N}); }
  static Json Write(const glm::vec<N, float>& value) {
    Json list;
    for (glm::length_t i = 0; i < N; ++i) list.Push(detail::WriteReal(value[i]));
    return list;
  }
};

// Three Euler angles, or one number for the turn about y.
template <>
struct Codec<Quat> {
  static void Read(const Reader& from, Quat& value);
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Reader& from, std::optional<T>& value) {
    if (from.Value().IsNull()) return value.reset();
    from.Read(value.emplace());
  }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Relink(std::optional<T>& value, const Relinker& relinker) {
    if (value) detail::Relink(*value, relinker);
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Reader& from, std::shared_ptr<T>& value) {
    value = from.Value().IsNull() ? nullptr : std::make_shared<T>();
    if (value) from.Read(*value);
  }
  static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

namespace detail {
template <class List>
struct ListCodec {
  static Json Write(const List& list) {
    Json items = Json::Array();
    for (const auto& item : list) items.Push(ToJson<typename List::value_type>(item));
    return items;
  }
  static void Relink(List& list, const Relinker& relinker) {
    if constexpr (std::same_as<decltype(*list.begin()), typename List::value_type&>) {
      for (auto& item : list) detail::Relink(item, relinker);
    }
  }
};
}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
  static void Read(const Reader& from, std::vector<T>& list) {
    list.clear();
    for (std::size_t i = 0, size = from.ListSize(); i < size; ++i) list.push_back(from.Item(i).As<T>());
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> : detail::ListCodec<std::array<T, N>> {
  static void Read(const Reader& from, std::array<T, N>& list) {
    if (from.ListSize() != N) from.Expected("a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) from.Item(i).Read(list[i]);
  }
};

template <class T, class Less>
struct Codec<std::set<T, Less>> : detail::ListCodec<std::set<T, Less>> {
  static void Read(const Reader& from, std::set<T, Less>& set) {
    set.clear();
    for (std::size_t i = 0, size = from.ListSize(); i < size; ++i) set.insert(from.Item(i).As<T>());
  }
};

// Any map whose keys are texts, whole numbers or enums.
template <class Map>
  requires requires { typename Map::mapped_type; }
struct Codec<Map> {
  using Key = typename Map::key_type;
  static constexpr bool kTextKeys = std::same_as<Key, std::string>;

  static void Read(const Reader& from, Map& map) {
    map.clear();
    for (std::size_t i = 0, size = from.MemberCount(); i < size; ++i) {
      const Json key = kTextKeys ? Json(from.Value().Key(i)) : detail::KeyAsValue(from.Value().Key(i));
      from.Item(i).Read(map[Reader(key, from.From()).As<Key>()]);
    }
  }
  static Json Write(const Map& map) {
    Json object = Json::Object();
    for (const auto& [key, value] : map) {
      object.Append(kTextKeys ? ToJson(key).AsString() : ToJson(key).Dump(), ToJson(value));
    }
    return object;
  }
  static void Relink(Map& map, const Relinker& relinker) {
    for (auto& entry : map) detail::Relink(entry.second, relinker);
  }
};

}  // namespace engine
