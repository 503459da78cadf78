#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace ui {

// Shows a text of the localisation tables, or one that it is given. It takes <size> and <color> tags.
class Text final : public Graphic {
 public:
  static void Describe(engine::Fields<Text>& fields);

  // What it shows, tags included.
  std::string GetText() const;
  // Costs next to nothing: the text is set only when it is drawn or measured.
  void SetText(std::string newText);
  // Empty while it shows a text that it was given.
  const std::string& Key() const { return key; }
  void SetKey(std::string newKey);
  // Stands in for "{name}" in the localised text.
  void SetParameter(const std::string& name, std::string value);

  // At its full size, on as few lines as that width allows.
  engine::Vec2 PreferredSize(std::optional<float> width = std::nullopt) const;
  // As shown in its rectangle, for which it may have shrunk.
  int LineCount() const;
  float ShownSize() const;

  void Paint(Painter& painter, engine::Vec2 room) const override;

  float size = 44;
  // Shrinks until it fits its rectangle.
  bool autoSize = true;
  bool wrap = true;
  Anchor align = Anchor::Centre;
  float outline = 0;
  engine::Color outlineColor{0.17f, 0.14f, 0.22f};

 private:
  struct Setting {
    float size;
    float width;
    float scale;
    TextBlock block;
  };

  void Validate() const override;
  const TextBlock& Set(float width, float scale) const;
  float ScaleToFit(engine::Vec2 room) const;
  void PaintGlyphs(Painter& painter, const TextBlock& block, const Box& room, float swell) const;

  std::string key;
  std::string text;
  std::map<std::string, std::string> parameters;

  // The ways in which the present text was last set, and the colour of each of its runs.
  mutable std::vector<Setting> settings;
  mutable std::vector<std::optional<engine::Color>> runColors;
};

}  // namespace ui
