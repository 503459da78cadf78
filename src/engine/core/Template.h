#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reader.h"

namespace engine {

// An authored object to make copies of. As a field it is a path under content/templates, or an object written in place,
// such as {"template": "items/good", "with": {...}}.
class Template {
 public:
  Template() = default;
  static Template Load(std::string_view address);
  // From the text of one object, written as in a scene.
  static Template Parse(std::string_view json);

  explicit operator bool() const { return original != nullptr; }
  bool operator==(const Template&) const = default;

  // The object that copies are made from. It lies outside the world and never wakes.
  const Object& Prototype() const;
  const std::string& Name() const { return Prototype().Name(); }

  // The copy wakes before the call returns. Without a position it has its authored pose in the parent's space.
  Object& Instantiate(Object* parent = nullptr) const { return Prototype().Clone(parent); }
  Object& Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const {
    return Prototype().Clone(position, rotation, parent);
  }

 private:
  friend struct Codec<Template>;
  static Template From(const Reader& node);

  // Owned by the application. It is empty while the template is still being read.
  const std::unique_ptr<Object>* original = nullptr;
};

template <>
struct Codec<Template> {
  static void Read(const Reader& from, Template& value);
};

}  // namespace engine
