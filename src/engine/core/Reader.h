#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

class Object;

template <class T>
struct Codec;

// One place in a JSON document, which knows how to name itself when what stands there is wrong.
// A Reader points at the Reader it came from, so keep each step in a variable or use it within the expression.
class Reader {
 public:
  struct Source {
    // Begins every message: the file, and the object within it.
    std::string name;
    // Authored content refuses unknown fields and throws ContentError. Saved or fetched data skips them, since a
    // newer version may have written it, and throws FormatError.
    bool authored = true;
    // Where object paths start.
    Object* owner = nullptr;
  };

  Reader(const Json& value, const Source& source) : value(value), source(source) {}

  const Json& Value() const { return value; }
  const Source& From() const { return source; }

  // Item or member number `index`.
  Reader Item(std::size_t index) const { return {*this, index}; }
  bool Has(std::string_view key) const { return value.Find(key) != nullptr; }
  // Refuses when the member is missing.
  Reader Member(std::string_view key) const;

  // The number of items or members, after checking that this is a list or an object.
  std::size_t ListSize() const;
  std::size_t MemberCount() const;
  const std::string& Text() const;

  template <class T>
  void Read(T& into) const {
    Codec<T>::Read(*this, into);
  }
  template <class T>
  T As() const {
    T result{};
    Read(result);
    return result;
  }

  // Throws "<source>: <place>: expected <expected>, found <value>".
  [[noreturn]] void Expected(std::string_view expected) const;
  // Throws "<source>: <place>: <problem>".
  [[noreturn]] void Refuse(std::string_view problem) const;

 private:
  Reader(const Reader& parent, std::size_t index)
      : value(parent.value.Items().at(index)), source(parent.source), parent(&parent), index(index) {}

  std::string Place() const;

  const Json& value;
  const Source& source;
  const Reader* parent = nullptr;
  std::size_t index = 0;
};

// Runs a check of what was just read; whatever it throws is reported against that place.
void RefuseOnFailure(const Reader& place, const std::function<void()>& check);

}  // namespace engine
