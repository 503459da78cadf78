/*
 * Places an object's children in lines, as a row, a column or a grid. MeasureLines splits and
 * measures them for both Arrange and PreferredSize, so the two count lines and gaps alike. Arrange
 * then squeezes lines that are too long, if a least spacing is set, and turns the measures into
 * boxes. Sizes are indexed by axis, along a line and across it, so the same code serves both
 * directions.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Placement.h"

namespace ui {
namespace {

bool Stretches(const engine::Object& child, int axis) {
  const Rect* rect = child.Get<Rect>();
  return !rect || AnchorStretch(rect->anchor)[axis];
}

engine::Vec2 SizeWithMargin(const engine::Object& child, engine::Vec2 room) {
  const Rect* rect = child.Get<Rect>();
  return SizeWithin(child, room) + (rect ? rect->margin.Sum() : engine::Vec2(0));
}

// Lines and cells are counted from the top left, as one reads.
Box Upright(const Box& fromTop, const Box& inner) {
  // With an inner box from 0 to 100 in height, a cell 0 to 20 below the top comes out at 80 to
  // 100.
  return {{inner.min.x + fromTop.min.x, inner.max.y - fromTop.max.y},
          {inner.min.x + fromTop.max.x, inner.max.y - fromTop.min.y}};
}

}  // namespace

void Layout::Describe(engine::Fields<Layout>& fields) {
  ENGINE_FIELDS(fields, direction, spacing, padding, align, perLine, leastSpacing);
}
ENGINE_REGISTER(Layout);

std::vector<Layout::Cell> Layout::Arrange(engine::Vec2 size) const {
  const int along = Along(), across = 1 - along;
  const Box inner = padding.Inside(size);
  std::vector<Line> lines = MeasureLines(inner.Size());
  if (leastSpacing) {
    for (Line& line : lines) Squeeze(line, inner.Size()[along]);
  }
  // The share of the spare room that goes before the content. The y is turned over because the pen
  // counts down from the top.
  const engine::Vec2 bias(AnchorPoint(align).x, 1 - AnchorPoint(align).y);

  std::vector<Cell> cells;
  engine::Vec2 pen = (inner.Size() - Extent(lines)) * bias;
  for (const Line& line : lines) {
    pen[along] = (inner.Size()[along] - line.extent[along]) * bias[along];
    for (const auto& [child, measured, scale] : line.cells) {
      const engine::Vec2 shown = measured.Size() * scale;
      engine::Vec2 corner = pen;
      corner[across] += (line.extent[across] - shown[across]) * bias[across];
      const Box spot = Upright({corner, corner + shown}, inner);
      // The box keeps the full measured size about the centre of the shrunken spot, and the scale
      // goes with it separately.
      cells.push_back({child, Box::Around(spot.Centre(), measured.Size()), scale});
      pen[along] += shown[along] + line.gap;
    }
    pen[across] += line.extent[across] + spacing[across];
  }
  return cells;
}

engine::Vec2 Layout::PreferredSize(std::optional<float> width) const {
  // Without a width the room is 0, so children that stretch get no share of it.
  return Extent(MeasureLines({width ? *width - padding.Sum().x : 0, 0})) + padding.Sum();
}

std::vector<Layout::Line> Layout::MeasureLines(engine::Vec2 room) const {
  std::vector<const engine::Object*> children;
  for (const engine::Object* child : GetObject().Children()) {
    const Rect* rect = child->Get<Rect>();
    if (child->ActiveSelf() && !(rect && rect->ignoreLayout)) children.push_back(child);
  }
  std::vector<Line> lines;
  for (std::span rest(children); !rest.empty();) {
    // With perLine at 0 everything goes on one line; with 3, seven children make lines of 3, 3 and
    // 1.
    const std::size_t count = perLine > 0 ? std::min<std::size_t>(perLine, rest.size()) : rest.size();
    lines.push_back(MeasureLine(rest.first(count), room));
    rest = rest.subspan(count);
  }
  return lines;
}

Layout::Line Layout::MeasureLine(std::span<const engine::Object* const> children, engine::Vec2 room) const {
  const int along = Along(), across = 1 - along;
  // The empty places in the last line of a grid keep their share, so that its cells match those above.
  const int places = std::max(perLine, static_cast<int>(children.size()));
  int sharers = places;
  // In a room of 300 with gaps of 10 and three places, one fixed child of 100 leaves 300 - 20 -
  // 100 = 180, so the two other places get 90 each.
  float spare = room[along] - spacing[along] * static_cast<float>(places - 1);
  for (const engine::Object* child : children) {
    if (Stretches(*child, along)) continue;
    spare -= SizeWithMargin(*child, room)[along];
    --sharers;
  }
  room[along] = std::max(spare, 0.f) / static_cast<float>(std::max(sharers, 1));

  Line line{.gap = spacing[along]};
  // Each child adds a gap with its size, so starting one gap short leaves gaps only between
  // children.
  line.extent[along] = -spacing[along];
  for (const engine::Object* child : children) {
    const engine::Vec2 size = SizeWithMargin(*child, room);
    line.cells.push_back({child, {{0, 0}, size}});
    line.extent[along] += size[along] + spacing[along];
    line.extent[across] = std::max(line.extent[across], size[across]);
  }
  return line;
}

void Layout::Squeeze(Line& line, float room) const {
  const int along = Along(), across = 1 - along;
  if (line.extent[along] <= room) return;
  const float gaps = static_cast<float>(line.cells.size()) - 1;
  const float sizes = line.extent[along] - gaps * line.gap;
  // The gaps give way first, then the cells shrink. Three cells of 80 with gaps of 10 in a room of
  // 200, with a least spacing of 4, get gaps of 4 and a scale of 192 / 240 = 0.8. The inner
  // minimum keeps the lower bound from passing the upper, which std::clamp requires.
  if (gaps > 0) line.gap = std::clamp((room - sizes) / gaps, std::min(*leastSpacing, line.gap), line.gap);
  const float scale = sizes > 0 ? std::clamp((room - gaps * line.gap) / sizes, 0.f, 1.f) : 1;
  for (Cell& cell : line.cells) cell.scale = scale;
  line.extent[along] = sizes * scale + gaps * line.gap;
  line.extent[across] *= scale;
}

engine::Vec2 Layout::Extent(const std::vector<Line>& lines) const {
  const int along = Along(), across = 1 - along;
  engine::Vec2 extent(0);
  for (const Line& line : lines) {
    extent[along] = std::max(extent[along], line.extent[along]);
    // Lines stack across with spacing only between them, so the first adds none.
    extent[across] += line.extent[across] + (&line == &lines.front() ? 0 : spacing[across]);
  }
  return extent;
}

}  // namespace ui
