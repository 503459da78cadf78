/*
 * Follows one pointer from press to release and tells the handlers beneath it what happens. Route
 * runs in the pointer phase and passes to Press, Move or Release; Press picks the targets, and the
 * other two work on them until Release lets them go. Hit tests go through a fresh Survey each
 * time, so they see elements where they are now.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Placement.h"

namespace ui {
namespace {

using engine::Object;
using engine::Vec2;

// Of the screen's width: how far a finger may wander and still be tapping.
constexpr float kDragThreshold = 0.02f;

template <class T>
std::vector<engine::Ref<T>> EnabledOn(const Object& object) {
  std::vector<engine::Ref<T>> found;
  for (const auto& component : object.Components()) {
    if (T* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) found.push_back(match);
  }
  return found;
}

// Climbs from the element itself towards the root, so that a press on a label reaches the button
// around it. Null when nothing on the way has such a handler.
template <class Handler>
Object* NearestWith(Object* object) {
  while (object && EnabledOn<Handler>(*object).empty()) object = object->Parent();
  return object;
}

bool BlocksPointer(const Object& element) {
  // An element with a handler stops the pointer even if it has no graphic.
  return !EnabledOn<PointerHandler>(element).empty() || !EnabledOn<DragHandler>(element).empty() ||
         std::ranges::any_of(EnabledOn<Graphic>(element), [](Graphic* graphic) { return graphic->BlocksPointer(); });
}

Object* TopmostAt(Vec2 screenPoint) {
  const std::vector<Object*> hits = Raycast(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool IsSettling(const Object* element) {
  for (; element; element = element->Parent()) {
    const Canvas* canvas = element->Get<Canvas>();
    if (canvas && canvas->Enabled() && canvas->IsSettling()) return true;
  }
  return false;
}

void Tell(const Object* element, void (PointerHandler::*event)()) {
  if (!element) return;
  // The handlers are collected before the first is called, so one that adds or removes components
  // doesn't disturb the loop.
  for (PointerHandler* handler : EnabledOn<PointerHandler>(*element)) engine::Guarded([&] { (handler->*event)(); });
}

}  // namespace

std::vector<Object*> Raycast(Vec2 screenPoint) {
  std::vector<Object*> hits;
  for (const Placement& place : Survey(MainViewpoint())) {
    if (place.blocksRaycasts && BlocksPointer(*place.object) && place.Covers(screenPoint)) hits.push_back(place.object);
  }
  // Survey lists the bottommost first, and callers want the topmost at the front.
  std::ranges::reverse(hits);
  return hits;
}

Object* HandlerAt(Vec2 screenPoint) { return NearestWith<PointerHandler>(TopmostAt(screenPoint)); }

bool IsSettlingAt(Vec2 screenPoint) { return IsSettling(TopmostAt(screenPoint)); }

Pointer::Pointer() { engine::World::Instance().On(engine::Phase::Pointer).Add(*this, &Pointer::Route); }

void Pointer::Route() {
  const engine::Input& input = engine::Input::Instance();
  if (input.PointerDown()) return Press(input.PointerPosition());
  if (!pressed && !draggable) return;
  // Moves before it releases, so that a last jump in the frame of the release still counts against
  // the click.
  if (input.PointerDelta() != Vec2(0)) Move(input.PointerPosition());
  if (!input.PointerHeld()) Release(over && !input.PointerCancelled() && HandlerAt(input.PointerPosition()) == pressed);
}

// A press on a window that has only just come up is held by it and reaches nothing.
void Pointer::Press(Vec2 at) {
  Object* hit = TopmostAt(at);
  if (IsSettling(hit)) hit = nullptr;
  // Sought separately from the press handler, so a button inside a draggable list can be pressed
  // while the list gets the drag.
  const Object* dragged = NearestWith<DragHandler>(hit);
  pressed = NearestWith<PointerHandler>(hit);
  draggable = dragged ? EnabledOn<DragHandler>(*dragged).front() : nullptr;
  pressedAt = lastPoint = at;
  over = pressed;
  dragging = false;
  Tell(pressed, &PointerHandler::OnPointerDown);
}

// A finger that travels further than a tap wanders, as one that steers or swipes does, taps nothing on its way, even
// where it lifts over what it pressed.
void Pointer::Move(Vec2 to) {
  // Measured straight from where the press began: on a screen 1080 pixels wide, a tap may stray up
  // to 21.6 pixels.
  const bool travelled = glm::distance(pressedAt, to) > kDragThreshold * engine::Screen::Instance().Size().x;
  dragging |= draggable && travelled;
  if (over && (travelled || HandlerAt(to) != pressed)) SlideOff();
  // `lastPoint` stays at the press until dragging starts, so the first drag covers the whole way
  // travelled so far.
  if (dragging && draggable) draggable->OnDrag(std::exchange(lastPoint, to), to);
}

void Pointer::SlideOff() {
  // Not set again before the next press, so sliding back over the element doesn't bring the click
  // back.
  over = false;
  Tell(pressed, &PointerHandler::OnPointerExit);
}

void Pointer::Release(bool clicked) {
  // Both targets are cleared before any handler runs, so the press is already over when they are
  // told. Up comes first, then the click, then the end of the drag.
  const Object* released = std::exchange(pressed, nullptr);
  DragHandler* dropped = std::exchange(draggable, nullptr);
  Tell(released, &PointerHandler::OnPointerUp);
  if (clicked) Tell(released, &PointerHandler::OnPointerClick);
  if (dragging && dropped) dropped->OnDragEnd();
}

}  // namespace ui
