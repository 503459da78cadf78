#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The screen as someone playing would read it, for tests and drivers. None of this draws anything.
namespace ui {

// Without their tags, bottommost first.
std::vector<std::string> VisibleTexts();
// The usable buttons that nothing covers.
std::vector<std::string> TappableNames();

struct TapTarget {
  std::optional<engine::Vec2> screenPoint;
  // Why there is no point: "is hidden", "is covered by Settings/Dim".
  std::string problem;
};

// Finds the element with that name; "Settings/Close" is a "Close" anywhere below a "Settings". Of several, it takes the
// topmost that a finger can reach. A button that is not interactable can still be reached.
TapTarget FindTapTarget(std::string_view name);

}  // namespace ui
