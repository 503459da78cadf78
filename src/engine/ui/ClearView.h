#pragma once

#include <optional>

#include "engine/camera/Framing.h"
#include "engine/camera/Lens.h"
#include "engine/core/Fields.h"
#include "engine/ui/Box.h"
#include "engine/ui/Rect.h"

namespace ui {

// Marks, on an overlay, the part of the screen that its buttons and bars leave clear of the world, so that a following
// camera can keep what matters there. It speaks for the overlay while it is enabled.
class ClearView final : public engine::Component {
 public:
 private:
  void OnLateUpdate() override;
  void OnDisable() override;
};

// A piece of an overlay that hides the world while it shows, such as a box of words across the top of the screen. The
// clear area stops short of it, on the side of the screen that it stands on.
class CoversWorld final : public engine::Component {
 public:
 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Something that shows over the world and must stay readable and within reach while it does, such as a bubble over a
// spot on the floor, or a pointer and what it points at. A covering that can stand elsewhere gives way to it. A piece
// of an overlay is measured where it is laid out; a thing in the world as the camera sees the models and world canvases
// within it.
class KeepUncovered final : public engine::Component {
 public:
  // Something else that must show with it, such as the thing that a pointer points at.
  engine::Ref<engine::Object> along;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A bubble or a name on a world canvas, over something that its tail points at or that it names, such as a bubble over
// a machine or the name under a spot on the floor. It slides to be read whole in the clear of the buttons and bars
// while what it stands over is on screen: sideways, its tail going on pointing there as far as the tail can stay on it,
// down from under the top bar and what covers the world along the top, and up from below the screen's foot. It is
// placed again only when it, its canvas, what it speaks for, the camera, the screen or the clear has changed since it
// was last placed.
class SlidesIntoClear final : public engine::Component {
 public:
  static void Describe(engine::Fields<SlidesIntoClear>& fields);

  // A child that stays where it is while the bubble slides.
  engine::Ref<Rect> tail;
  // In the canvas's units: how far in from the bubble's ends the tail must stay.
  float tailReach = 60;
  // Whether it also comes down from under the top bar and up from the screen's foot: for a bubble that speaks, not for
  // a name, which would leave what it names and stand by another's.
  bool vertical = false;
  // What a bubble speaks for, when that stands apart from it, such as the one who speaks under a bubble held over his
  // head: while that is on screen the bubble comes wholly into the clear, and it goes out as that goes off the screen.
  // Without it, the bubble goes out with its own middle.
  engine::Ref<engine::Object> over;

 private:
  struct Sight {
    bool operator==(const Sight&) const = default;

    engine::Vec3 eye{0};
    engine::Quat look{1, 0, 0, 0};
    engine::Lens lens;
    engine::Vec2 screen{0};
    engine::ClearArea clear;
    std::uint32_t pose = 0;
    std::uint32_t overPose = 0;
    engine::Vec2 size{0};
    Edges margin;
    Anchor anchor = Anchor::Centre;
    float tailReach = 0;
    bool vertical = false;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  Sight Seen() const;

  engine::Ref<Rect> rect;
  engine::Vec2 home{0};
  engine::Vec2 tailHome{0};
  // What it was last placed by.
  std::optional<Sight> placed;
};

// Where an element of an overlay may stand, in screen pixels, so that it and all that it holds, however they turn, stay
// in the clear of the buttons and bars. Where the clear is too small for it, its middle.
Box ClearFor(const engine::Object& element);

// Whether the element, where it is laid out now, lies over or close by anything that must be kept uncovered.
bool HidesWhatMustShow(const engine::Object& element);

}  // namespace ui
