#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Placement.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/store/facilities/InstanceManager.h"

// Short ways for a fixture to look at whatever game is running.
struct Glances {
  static Tolvane::PersistenceData& Data() { return Tolvane::PersistenceData::Instance(); }
  static Tolvane::InstanceManager& Store() { return *Tolvane::InstanceManager::Instance(); }
  static engine::Object& Player() { return *Store().Player; }
  // The nearest object of that name, which must exist.
  static engine::Object& Named(const std::string& name) {
    return *engine::Ref(engine::World::Instance().Find("#" + name));
  }
  static bool Shows(const std::string& text) { return std::ranges::count(ui::VisibleTexts(), text) > 0; }
  // The windows' close buttons that a player sees: on show, and not wholly under a panel drawn over them.
  static std::vector<std::string> CloseButtonsInSight() {
    const auto boxOf = [](const ui::Placement& place) {
      const engine::Vec2 a = place.ScreenPoint({0, 0}), b = place.ScreenPoint({1, 1});
      return ui::Box{glm::min(a, b), glm::max(a, b)};
    };
    const std::vector<ui::Placement> shown = ui::Survey(std::nullopt);
    std::vector<std::string> seen;
    for (auto close = shown.begin(); close != shown.end(); ++close) {
      if (close->object->Name() != "Close" || !close->object->Get<ui::Button>() || close->context.alpha <= 0) continue;
      const ui::Box box = boxOf(*close);
      const bool covered = std::any_of(close + 1, shown.end(), [&](const ui::Placement& over) {
        const auto* panel = over.object->Get<ui::Image>();
        return panel && !panel->GetSprite() && panel->color.a >= 1 && over.context.alpha >= 1 &&
               boxOf(over).Within(box).Size() == box.Size();
      });
      if (!covered) seen.push_back(close->object->Path());
    }
    return seen;
  }
  // Moves `moved` along `way` from `home`, no further than `reach` metres either side, until the main camera sees
  // `seen` at that fraction of the screen's width (axis 0) or height (axis 1).
  static void BringOnScreenTo(engine::Object& moved, engine::Vec3 home, engine::Vec3 way, const engine::Object& seen,
                              float at, int axis, float reach) {
    const engine::Camera& camera = *engine::Camera::Main();
    const float size = engine::Screen::Instance().Size()[axis];
    float low = -reach, high = reach;
    for (int step = 0; step < 30; ++step) {
      const float along = (low + high) / 2;
      moved.SetPosition(home + way * along);
      (camera.WorldToScreen(seen.Position())[axis] < at * size ? low : high) = along;
    }
  }
};
