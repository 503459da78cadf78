#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reader.h"

namespace ui {

struct Bitmap;

// A drawing under content/icons, or none. Cheap to copy. As a field it is a name such as "currency/star".
class Sprite {
 public:
  Sprite() = default;
  // Throws ContentError when there is no such drawing.
  static Sprite Load(std::string_view name);

  explicit operator bool() const { return drawing != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Empty for none.
  std::string Name() const;

  // These need a drawing.
  int Id() const;
  engine::Vec2 Size() const;
  Bitmap Rasterise(int width) const;

 private:
  struct Drawing;
  std::shared_ptr<const Drawing> drawing;
};

}  // namespace ui

template <>
struct engine::Codec<ui::Sprite> {
  static void Read(const Reader& from, ui::Sprite& sprite);
};
