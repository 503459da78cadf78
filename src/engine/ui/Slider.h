#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace ui {

class Image;
class Rect;

// A value shown along its width by a filled image and a handle. When interactable, the finger sets it.
class Slider final : public engine::Component, public PointerHandler, public DragHandler {
 public:
  static void Describe(engine::Fields<Slider>& fields);

  float Value() const { return value; }
  // Clamped to min..max.
  void SetValue(float newValue);

  engine::Signal<float> onChanged;
  bool interactable = false;

 private:
  void OnWake() override { ShowValue(); }
  void OnPointerDown() override;
  void OnDrag(engine::Vec2, engine::Vec2 to) override { SlideTo(to); }
  void SlideTo(engine::Vec2 screenPoint);
  void ShowValue();

  float value = 0;
  float min = 0;
  float max = 1;
  engine::Ref<Image> fill;
  // A child anchored at the centre.
  engine::Ref<Rect> handle;
};

}  // namespace ui
