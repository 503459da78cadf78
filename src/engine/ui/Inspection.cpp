/*
 * Surveys the laid-out elements from the main viewpoint and tells what can be read or tapped. An
 * element is judged by its middle point alone, both for being seen and for what a tap there would
 * hit. The survey runs from the bottommost element to the topmost, and the results keep or rely on
 * that order.
 */
#include "engine/ui/Inspection.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"

namespace ui {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kMiddle{0.5f};
constexpr float kLeastVisibleAlpha = 0.01f;

bool IsSeen(const Placement& place) {
  // An element whose middle is off the screen counts as hidden, even while an edge of it still
  // shows.
  const Vec2 middle = place.ScreenPoint(kMiddle);
  return place.context.alpha >= kLeastVisibleAlpha && place.Covers(middle) &&
         Box{{0, 0}, engine::Screen::Instance().Size()}.Contains(middle);
}

bool AnswersTo(const Object& object, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash == name.npos) return object.Name() == name;
  if (object.Name() != name.substr(slash + 1)) return false;
  // Levels may be skipped: "Settings/Close" also fits a Close in a Panel in Settings. The rest of
  // the path is matched again from each ancestor upwards.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (AnswersTo(*above, name.substr(0, slash))) return true;
  }
  return false;
}

TapTarget Reach(const Placement& place) {
  if (!IsSeen(place)) return {.problem = "is hidden"};
  const Vec2 middle = place.ScreenPoint(kMiddle);
  const std::vector<Object*> hits = Raycast(middle);
  if (hits.empty()) return {.problem = "lets the pointer through"};
  const Object &element = *place.object, &top = *hits.front();
  const Object* handler = HandlerAt(middle);
  // The tap reaches the element if it hits the element itself or something within it, or if the
  // element lies within whatever handles the tap, as a label does in its button.
  if (&top == &element || top.IsUnder(element) || (handler && element.IsUnder(*handler))) return {middle};
  return {.problem = "is covered by " + top.Path()};
}

bool Exists(std::string_view name) {
  bool found = false;
  for (const Object* root : engine::World::Instance().Roots()) {
    // Inactive objects are walked too, so that a name that is switched off is reported as hidden
    // and not as missing.
    root->Walk(engine::Inactive::Include, [&](const Object& object) { found |= AnswersTo(object, name); });
  }
  return found;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Placement& place : Survey(MainViewpoint())) {
    const Text* text = place.object->Get<Text>();
    if (!text || !text->Enabled() || text->color.a < kLeastVisibleAlpha || !IsSeen(place)) continue;
    // A text made only of tags shows nothing and is left out.
    if (std::string plain = WithoutTags(text->GetText()); !plain.empty()) texts.push_back(std::move(plain));
  }
  return texts;
}

std::vector<std::string> TappableNames() {
  std::vector<std::string> names;
  for (const Placement& place : Survey(MainViewpoint())) {
    const Button* button = place.object->Get<Button>();
    if (button && button->IsUsable() && IsSeen(place) && HandlerAt(place.ScreenPoint(kMiddle)) == place.object) {
      names.push_back(place.object->Name());
    }
  }
  return names;
}

TapTarget FindTapTarget(std::string_view name) {
  std::optional<TapTarget> best;
  for (const Placement& place : Survey(MainViewpoint())) {
    if (!AnswersTo(*place.object, name)) continue;
    // A later element that can be reached replaces any before it. One that cannot be reached
    // replaces only another such, so the problem reported is the topmost one's.
    if (TapTarget target = Reach(place); target.screenPoint || !best || !best->screenPoint) best = std::move(target);
  }
  return best ? *best : TapTarget{.problem = Exists(name) ? "is hidden" : "does not exist"};
}

}  // namespace ui
