#pragma once

#include <optional>
#include <vector>

#include "engine/core/Fields.h"

namespace ui {

// The root of a piece of interface. Disabled, it hides everything below it, while that goes on running.
// Within an overlay canvas, another overlay canvas is laid out like any element and only adds its switch and order.
class Canvas final : public engine::Component {
 public:
  enum class Mode { Overlay, World };
  BOOST_DESCRIBE_NESTED_ENUM(Mode, Overlay, World)

  static constexpr engine::Vec2 kReferenceSize{1080, 1920};

  static void Describe(engine::Fields<Canvas>& fields);
  // The roots that are showing.
  static std::vector<const Canvas*> ShowingRoots();

  bool IsRoot() const;
  // Of a root, in its own units.
  engine::Vec2 Size() const;
  // Of an overlay root: screen pixels to the unit.
  float ScaleFactor() const;
  // Of a root: from its own units, bottom left first, to screen pixels or world metres.
  engine::Mat4 Matrix(const engine::Mat4& cameraView) const;

  Mode mode = Mode::Overlay;
  // Higher is drawn later and touched first. A nested canvas that leaves it 0 has its parent's.
  int sortOrder = 0;
  // Whether the pointer can hit anything on it.
  bool raycaster = true;
  // Scales with the screen's width (0) or height (1). Unset, the whole reference size always fits.
  std::optional<float> match;

  // A world canvas is centred on its object and is read looking along the object's z.
  engine::Vec2 size{240, 120};
  // At the default, a unit is about as large on screen as on an overlay.
  float unitsPerMetre = 120;
  bool faceCamera = false;
  // Shows through whatever stands in front of it, as every canvas that faces the camera does.
  bool onTop = false;
  // An overlay that covers the whole screen when fully faded in: nothing of the world behind it is drawn meanwhile.
  bool hidesWorld = false;
  // A window that has just come up takes no press for this long, in unscaled seconds, so that a tap meant for what was
  // there before it lands on nothing of it.
  float settleSeconds = 0;

  // A label that faces the camera is read over the world, never hidden by what stands before it.
  bool IsOnTop() const { return onTop || faceCamera; }
  // Whether it came up too lately to take a press.
  bool IsSettling() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float shownAt = 0;
};

}  // namespace ui
