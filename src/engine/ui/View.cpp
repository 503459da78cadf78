/*
 * Shows and hides a screen by moving one number, presence, between 0 and 1. Show and Hide set the
 * goal through the visible flag, Transition walks towards it in unscaled time, and ShowPresence
 * derives the canvas, alpha, interaction and window scale from both.
 */
#include "engine/ui/View.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"

namespace ui {
namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.12f;

// Grows from a little smaller, past full size and back.
float PopScale(float presence) { return 0.85f + 0.15f * presence + 0.1f * std::sin(presence * engine::kPi); }

}  // namespace

void View::Describe(engine::Fields<View>& fields) { ENGINE_FIELDS(fields, window); }
ENGINE_REGISTER(View);

void View::OnWake() { ShowPresence(); }

void View::Show(bool animated) {
  visible = true;
  Change(animated);
}

void View::Hide(bool animated) {
  // Hiding a view that is already gone must not emit onHidden again.
  if (!visible && !transition.Running()) return;
  visible = false;
  Change(animated);
}

void View::Change(bool animated) {
  // Presence keeps its value, so a reversed transition starts from where the last one stood. A
  // hide cut short by Show never emits onHidden.
  transition.Stop();
  transition = StartLastingRoutine(Transition(animated));
}

engine::Routine View::Transition(bool animated) {
  const float goal = visible ? 1 : 0;
  while (animated && presence != goal) {
    ShowPresence();
    co_await engine::NextFrame();
    presence =
        engine::MoveTowards(presence, goal, engine::Time::UnscaledDelta() / (visible ? kShowSeconds : kHideSeconds));
  }
  presence = goal;
  ShowPresence();
  if (!visible) onHidden.Emit();
}

void View::ShowPresence() {
  GetObject().Require<Canvas>().SetEnabled(visible || presence > 0);
  Group& group = GetObject().Require<Group>();
  // Full opacity comes at half presence: 0.3 gives 0.6, and from 0.5 on it is 1.
  group.alpha = engine::Clamp01(2 * presence);
  group.interactable = visible;
  if (window) window->SetLocalScale(engine::Vec3(PopScale(presence)));
}

void Views::Bind(View* view) {
  if (!view) return engine::Log::Error("There is no view to bind.");
  engine::State<Views>().bound.emplace_back(view);
}

bool Views::AnyVisible() {
  return std::ranges::any_of(engine::State<Views>().bound, [](const View* view) { return view && view->IsVisible(); });
}

}  // namespace ui
