/*
 * Builds tweens for the properties of interface components, pairing a getter and a setter for each
 * and passing the component itself as the holder.
 */
#include "engine/ui/Tweens.h"

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

namespace tween {
namespace {

// Both lambdas keep a reference to the field, so it must live as long as the tween may run; the
// callers below pass members of the holder.
template <class Value>
Tween FieldTo(engine::Tracked& holder, Value& field, Value to, float seconds) {
  return To(holder, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

}  // namespace

Tween Fade(ui::Group& group, float alpha, float seconds) { return FieldTo(group, group.alpha, alpha, seconds); }

Tween Fade(ui::Graphic& graphic, float alpha, float seconds) {
  return FieldTo(graphic, graphic.color.a, alpha, seconds);
}

Tween Fill(ui::Image& image, float amount, float seconds) {
  return To(image, [&image] { return image.Fill(); }, [&image](float now) { image.SetFill(now); }, amount, seconds);
}

Tween MoveAnchored(ui::Rect& rect, engine::Vec2 at, float seconds) { return FieldTo(rect, rect.at, at, seconds); }

// Leaves x alone, so something else may move it meanwhile, whereas MoveAnchored writes both
// coordinates at each step.
Tween MoveAnchoredY(ui::Rect& rect, float y, float seconds) { return FieldTo(rect, rect.at.y, y, seconds); }

Tween Scroll(ui::ScrollView& view, float normalizedPosition, float seconds) {
  return To(
      view, [&view] { return view.NormalizedPosition(); }, [&view](float now) { view.SetNormalizedPosition(now); },
      normalizedPosition, seconds);
}

}  // namespace tween
