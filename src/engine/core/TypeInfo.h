#pragma once

#include <string>
#include <string_view>

namespace engine {

class FieldTable;
class Tracked;

template <class T>
class Fields;

// What the engine needs to make and fill a component or an asset.
struct TypeInfo {
  std::string name;
  // Null for an abstract type.
  Tracked* (*create)();
  const FieldTable& (*fields)();
  bool isComponent;
  int order;

  static bool Register(const TypeInfo& type);
  static const TypeInfo* Find(std::string_view name);
};

// Defined in Fields.h.
template <class T>
const TypeInfo& TypeOf();

}  // namespace engine
