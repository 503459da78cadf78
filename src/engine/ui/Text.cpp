/*
 * Lays out a tagged string, shrinks it until it fits its rectangle, and hands its glyphs to the
 * painter. Measuring and painting both go through Set, which keeps finished layouts under the
 * size, width and scale they were made for. A new string, key or parameter empties that store,
 * while a changed size or wrap is told apart by the stored size and width. The store is filled
 * from const methods, hence its mutable fields.
 */
#include "engine/ui/Text.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Painter.h"

namespace ui {
namespace {

using engine::Vec2;

constexpr float kAnyWidth = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.92f;
constexpr float kLeastScale = 0.3f;
constexpr float kFitTolerance = 0.5f;
constexpr std::size_t kMostSettings = 32;
// The outline is repeated a little lower, which stands the letters on a dark foot.
constexpr float kFootDepth = 0.7f;

}  // namespace

void Text::Describe(engine::Fields<Text>& fields) {
  ENGINE_FIELDS(fields, key, text, parameters, size, color, autoSize, wrap, align, outline, outlineColor);
}
ENGINE_REGISTER(Text);

void Text::Validate() const {
  if (!key.empty() && !Localization::Instance().Find(key)) {
    throw engine::ContentError("no table under text/ has the key \"" + key + "\"");
  }
}

std::string Text::GetText() const {
  if (key.empty()) return text;
  std::string translated = Localization::Instance().Translate(key);
  // Names are replaced in the map's sorted order on the growing result, so a value that holds
  // "{other}" is itself filled in when that name sorts later.
  for (const auto& [name, value] : parameters) translated = engine::Replace(translated, "{" + name + "}", value);
  return translated;
}

void Text::SetText(std::string newText) {
  if (key.empty() && text == newText) return;
  key.clear();
  text = std::move(newText);
  settings.clear();
}

void Text::SetKey(std::string newKey) {
  key = std::move(newKey);
  text.clear();
  settings.clear();
}

void Text::SetParameter(const std::string& name, std::string value) {
  parameters[name] = std::move(value);
  settings.clear();
}

Vec2 Text::PreferredSize(std::optional<float> width) const { return Set(width.value_or(kAnyWidth), 1).size; }

int Text::LineCount() const {
  const Vec2 room = Rect::Of(GetObject()).Size();
  return static_cast<int>(Set(room.x, ScaleToFit(room)).lines.size());
}

float Text::ShownSize() const { return size * ScaleToFit(Rect::Of(GetObject()).Size()); }

// The reference points into settings, which a later call may clear or reallocate, so finish with
// one block before asking for another.
const TextBlock& Text::Set(float width, float scale) const {
  if (!wrap) width = kAnyWidth;
  for (const Setting& setting : settings) {
    if (setting.size == size && setting.width == width && setting.scale == scale) return setting.block;
  }
  if (settings.size() == kMostSettings) settings.clear();
  const std::vector<TextRun> runs = ParseTags(GetText(), size);
  runColors.clear();
  for (const TextRun& run : runs) runColors.push_back(engine::Color::Parse(run.color));
  return settings.emplace_back(size, width, scale, SetLines(engine::State<Font>(), runs, width, scale)).block;
}

float Text::ScaleToFit(Vec2 room) const {
  float scale = 1;
  // Scales run 1, 0.92, 0.846 and so on. A text that never fits stops after 15 steps at about
  // 0.286, the first value not above kLeastScale, and that one is returned without being measured.
  while (autoSize && scale > kLeastScale && glm::any(glm::greaterThan(Set(room.x, scale).size, room + kFitTolerance))) {
    scale *= kShrinkStep;
  }
  return scale;
}

void Text::Paint(Painter& painter, Vec2 room) const {
  const float scale = ScaleToFit(room), swell = outline * scale;
  const TextBlock& block = Set(room.x, scale);
  const Box box{{0, 0}, room};
  if (swell > 0) {
    PaintGlyphs(painter, block, box.Moved({0, -swell * kFootDepth}), swell);
    PaintGlyphs(painter, block, box, swell);
  }
  PaintGlyphs(painter, block, box, 0);
}

void Text::PaintGlyphs(Painter& painter, const TextBlock& block, const Box& room, float swell) const {
  const Font& font = engine::State<Font>();
  const Vec2 bias = AnchorPoint(align), hold = room.At(bias);
  const float top = hold.y + block.size.y * (1 - bias.y);
  for (const TextBlock::Line& line : block.lines) {
    for (const TextBlock::Glyph& glyph : line.glyphs) {
      // The text's own colour enters with alpha 1 because color.a is multiplied in below. That
      // factor reaches outlines and tagged runs too, so lowering color.a fades the whole text
      // together.
      const engine::Color ink = swell > 0 ? outlineColor : runColors[glyph.run].value_or(color.WithAlpha(1));
      const Vec2 pen(hold.x - line.width * bias.x + glyph.x, top + line.baseline);
      painter.PaintGlyph(font, glyph.id, pen, glyph.size, swell, Channels(ink.WithAlpha(ink.a * color.a)));
    }
  }
}

}  // namespace ui
