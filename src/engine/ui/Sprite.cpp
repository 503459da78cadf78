/*
 * Loads drawings by name and keeps them in shared state, so a repeated Load returns a copy that
 * points to the same Drawing. That sharing is what makes sprites of one name compare equal.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/Content.h"
#include "engine/ui/Svg.h"

namespace ui {
namespace {

struct LoadedSprites {
  std::map<std::string, Sprite, std::less<>> byName;
};

}  // namespace

struct Sprite::Drawing {
  int id;
  std::string name;
  engine::Vec2 size;
  std::string svg;
};

Sprite Sprite::Load(std::string_view name) {
  auto& loaded = engine::State<LoadedSprites>().byName;
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

  const std::string file = "icons/" + std::string(name) + ".svg";
  std::string svg = engine::Content::Instance().ReadFile(file);
  const engine::Vec2 size = SvgSize(svg);
  // Thrown before anything is stored, so a later Load of this name reads the file again.
  if (size.x <= 0 || size.y <= 0) throw engine::ContentError(file + ": expected a drawing with a viewBox");

  Sprite sprite;
  // The id is the number of drawings loaded before this one: 0, 1, 2 and so on.
  sprite.drawing = std::make_shared<Drawing>(static_cast<int>(loaded.size()), std::string(name), size, std::move(svg));
  loaded.emplace(name, sprite);
  return sprite;
}

std::string Sprite::Name() const { return drawing ? drawing->name : ""; }
int Sprite::Id() const { return drawing->id; }
engine::Vec2 Sprite::Size() const { return drawing->size; }
Bitmap Sprite::Rasterise(int width) const { return RasteriseSvg(drawing->svg, width); }

}  // namespace ui

void engine::Codec<ui::Sprite>::Read(const Reader& from, ui::Sprite& sprite) {
  // Reset first, so a null, empty or failing name leaves no drawing rather than the former one.
  sprite = {};
  if (from.Value().IsNull() || from.Text().empty()) return;
  RefuseOnFailure(from, [&] { sprite = ui::Sprite::Load(from.Text()); });
}
