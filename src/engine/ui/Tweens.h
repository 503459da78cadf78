#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace ui {
class Graphic;
class Group;
class Image;
class Rect;
class ScrollView;
}  // namespace ui

// The target of each of these, for killing or completing it, is the component.
namespace tween {

Tween Fade(ui::Group& group, float alpha, float seconds);
Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Fill(ui::Image& image, float amount, float seconds);
Tween MoveAnchored(ui::Rect& rect, engine::Vec2 at, float seconds);
Tween MoveAnchoredY(ui::Rect& rect, float y, float seconds);
Tween Scroll(ui::ScrollView& view, float normalizedPosition, float seconds);

}  // namespace tween
