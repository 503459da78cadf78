#pragma once

#include <array>

#include "engine/core/Fields.h"
#include "engine/ui/Box.h"

namespace ui {

// The point of the parent that a rectangle holds on to with its own like point, or the edge it stretches along.
enum class Anchor {
  Centre,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  FillX,
  FillY,
  FillTop,
  FillBottom,
  FillLeft,
  FillRight,
};
BOOST_DESCRIBE_ENUM(Anchor, Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillX,
                    FillY, FillTop, FillBottom, FillLeft, FillRight)

// (0, 0) for the bottom left, (1, 1) for the top right.
engine::Vec2 AnchorPoint(Anchor anchor);
glm::bvec2 AnchorStretch(Anchor anchor);

// In content one number, [sides, top and bottom], or [left, top, right, bottom].
struct Edges {
  bool operator==(const Edges&) const = default;

  engine::Vec2 Sum() const { return {left + right, top + bottom}; }
  Box Inside(engine::Vec2 size) const { return {{left, bottom}, size - engine::Vec2(right, top)}; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Where an element lies in its parent. One without a Rect fills its parent.
//
// Nothing is laid out until it is drawn, touched or asked for, so the fields can be changed freely and the answers are
// always current. The object's own local position, turn and scale apply on top, about the pivot; its Position() says
// nothing of where it is on screen.
class Rect final : public engine::Component {
 public:
  enum class Fit { None, Width, Height, Both };
  BOOST_DESCRIBE_NESTED_ENUM(Fit, None, Width, Height, Both)

  static void Describe(engine::Fields<Rect>& fields);
  // Adds one that fills the parent when the object has none.
  static Rect& Of(engine::Object& object);

  // As laid out, in canvas units.
  engine::Vec2 Size() const;
  // The pivot: in screen pixels on an overlay canvas, in metres on a world canvas.
  engine::Vec3 Position() const;
  // Bottom left, top left, top right, bottom right, in the same space.
  std::array<engine::Vec3, 4> Corners() const;
  // On an overlay canvas, changes `at` so that the pivot comes to that screen point.
  void MoveTo(engine::Vec2 screenPoint);
  bool FillsParent() const;

  Anchor anchor = Anchor::Centre;
  // The anchored position: the offset from the anchor, y up.
  engine::Vec2 at{0};
  // Of the axes that do not stretch. On an axis that fits, it is the least size.
  engine::Vec2 size{100};
  Edges margin;
  // Takes the size that its text or layout asks for.
  Fit fit = Fit::None;
  engine::Vec2 pivot{0.5f};
  // Keeps to its anchor under a parent that has a Layout.
  bool ignoreLayout = false;
};

// Where an element of any canvas shows its pivot, in screen pixels.
engine::Vec2 ScreenPoint(const engine::Object& element);

}  // namespace ui

template <>
struct engine::Codec<ui::Edges> {
  static void Read(const Reader& from, ui::Edges& edges);
};
