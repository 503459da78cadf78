#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Rect.h"

namespace ui {

// Sets its active children one after another. Each keeps its own size; those that stretch along the line share what is
// left of it, and those that stretch across it fill it. With a least spacing, a line that would run past the room
// closes its spacing up as far as that and then shrinks its children alike, so that it keeps within its parent.
class Layout final : public engine::Component {
 public:
  enum class Direction { Row, Column };
  BOOST_DESCRIBE_NESTED_ENUM(Direction, Row, Column)

  struct Cell {
    const engine::Object* child;
    Box box;
    // The child is shown at this scale about the middle of its box.
    float scale = 1;
  };

  static void Describe(engine::Fields<Layout>& fields);

  std::vector<Cell> Arrange(engine::Vec2 size) const;
  // What the children need. Without a width, those that stretch get none.
  engine::Vec2 PreferredSize(std::optional<float> width) const;

  Direction direction = Direction::Column;
  engine::Vec2 spacing{0};
  Edges padding;
  // Where the children gather when there is room to spare.
  Anchor align = Anchor::Centre;
  // Above 0, a new line begins after this many children: a grid.
  int perLine = 0;
  // Unset, a line that is too long runs on past the room.
  std::optional<float> leastSpacing;

 private:
  struct Line {
    std::vector<Cell> cells;
    engine::Vec2 extent{0};
    float gap = 0;
  };

  int Along() const { return direction == Direction::Row ? 0 : 1; }
  std::vector<Line> MeasureLines(engine::Vec2 room) const;
  Line MeasureLine(std::span<const engine::Object* const> children, engine::Vec2 room) const;
  void Squeeze(Line& line, float room) const;
  engine::Vec2 Extent(const std::vector<Line>& lines) const;
};

}  // namespace ui
