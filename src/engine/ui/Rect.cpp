/*
 * Answers where an element lies by asking PlacementOf anew at each call, so no stored result can
 * fall behind a changed field. Size, Position and Corners read that placement, while MoveTo works
 * back from a screen point to the offset in `at`.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Placement.h"

namespace ui {
namespace {

constexpr float kFillTolerance = 0.00001f;

bool IsAnyOf(Anchor anchor, std::initializer_list<Anchor> anchors) { return std::ranges::count(anchors, anchor) > 0; }

}  // namespace

engine::Vec2 AnchorPoint(Anchor anchor) {
  using enum Anchor;
  // Each axis stays in the middle unless the anchor names a side of it: TopLeft gives (0, 1),
  // FillTop (0.5, 1).
  engine::Vec2 point(0.5f);
  if (IsAnyOf(anchor, {Left, TopLeft, BottomLeft, FillLeft})) point.x = 0;
  if (IsAnyOf(anchor, {Right, TopRight, BottomRight, FillRight})) point.x = 1;
  if (IsAnyOf(anchor, {Bottom, BottomLeft, BottomRight, FillBottom})) point.y = 0;
  if (IsAnyOf(anchor, {Top, TopLeft, TopRight, FillTop})) point.y = 1;
  return point;
}

glm::bvec2 AnchorStretch(Anchor anchor) {
  using enum Anchor;
  return {IsAnyOf(anchor, {Fill, FillX, FillTop, FillBottom}), IsAnyOf(anchor, {Fill, FillY, FillLeft, FillRight})};
}

void Rect::Describe(engine::Fields<Rect>& fields) {
  ENGINE_FIELDS(fields, size, anchor, at, margin, fit, pivot, ignoreLayout);
}
ENGINE_REGISTER(Rect);

Rect& Rect::Of(engine::Object& object) {
  if (Rect* own = object.Get<Rect>()) return *own;
  Rect& added = object.Add<Rect>();
  // A new Rect is centred with a fixed size, but an element without one fills its parent, so Fill
  // keeps it where it was.
  added.anchor = Anchor::Fill;
  return added;
}

engine::Vec2 Rect::Size() const { return SizeOf(GetObject()); }

engine::Vec3 Rect::Position() const { return PlacementOf(GetObject()).WorldPoint(pivot); }

std::array<engine::Vec3, 4> Rect::Corners() const {
  const Placement place = PlacementOf(GetObject());
  return {place.WorldPoint({0, 0}), place.WorldPoint({0, 1}), place.WorldPoint({1, 1}), place.WorldPoint({1, 0})};
}

void Rect::MoveTo(engine::Vec2 screenPoint) {
  if (!GetObject().Parent()) return;
  const Placement parent = PlacementOf(*GetObject().Parent());
  // Both points are in the parent's units, so their difference can be added to `at` whatever the
  // anchor: from (50, 20) to (80, 20) adds (30, 0).
  const auto from = parent.LocalPoint(ScreenPoint(GetObject())), to = parent.LocalPoint(screenPoint);
  if (from && to) at += *to - *from;
}

bool Rect::FillsParent() const {
  const auto offsets = {at.x, at.y, margin.left, margin.top, margin.right, margin.bottom};
  return anchor == Anchor::Fill && std::ranges::all_of(offsets, [](float v) { return std::abs(v) <= kFillTolerance; });
}

engine::Vec2 ScreenPoint(const engine::Object& element) {
  const Rect* rect = element.Get<Rect>();
  return PlacementOf(element).ScreenPoint(rect ? rect->pivot : engine::Vec2(0.5f));
}

}  // namespace ui

void engine::Codec<ui::Edges>::Read(const Reader& from, ui::Edges& edges) {
  // Two numbers serve both sides in turn: [10, 20] gives left 10, top 20, right 10, bottom 20.
  const Vec4 v = from.Value().Size() == 2 ? Vec4(from.As<Vec2>(), from.As<Vec2>()) : from.As<Vec4>();
  edges = {v.x, v.y, v.z, v.w};
}
