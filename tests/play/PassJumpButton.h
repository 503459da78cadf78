// Checks of the jump button that either pass shows over its list: where it takes the list, and that it hides none of
// what the list shows.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/events/pass/HotelPassItem.h"
#include "game/events/pass/PassScreen.h"

// What the jump button of either pass does: from the top it glides 10 units past the end of each area in turn, from
// the last area to where the last row stands in the middle of the view, or to the list's end if that comes first, where
// it hides; back up it shows again. The ranges do not change when the pass is made ready again.
inline void ExpectJumpsThroughEveryArea(Tolvane::Pass::PassScreen& pass, const ui::ScrollView& list,
                                        const engine::Object& button, const std::function<void()>& prepareAgain,
                                        const std::function<void(const std::string&)>& run) {
  const auto ranges = pass.AreaRanges();
  ASSERT_GE(ranges.size(), 2u);
  prepareAgain();
  EXPECT_EQ(pass.AreaRanges(), ranges);

  const float travel = list.content->Size().y - ui::PlacementOf(list.GetObject()).size.y;
  pass.Navigate(0);
  run("wait 0.1");
  EXPECT_TRUE(button.IsActive());
  for (std::size_t area = 0; area + 1 < ranges.size(); ++area) {
    SCOPED_TRACE("area " + std::to_string(area));
    pass.OnJumpNextArea();
    run("wait 0.3");
    EXPECT_LT(list.content->at.y, static_cast<float>(ranges[area].second)) << "it glides, easing in";
    run("wait 0.4");
    EXPECT_FLOAT_EQ(list.content->at.y, static_cast<float>(ranges[area].second + 10));
    EXPECT_TRUE(button.IsActive());
  }
  pass.OnJumpNextArea();
  run("wait 0.7");
  EXPECT_FLOAT_EQ(list.content->at.y, std::min(pass.MaxScroll(), travel));
  EXPECT_FALSE(button.IsActive()) << "at the bottom there is nowhere to jump";
  pass.Navigate(static_cast<float>(ranges[0].second) - 1);
  run("wait 0.1");
  EXPECT_TRUE(button.IsActive());
}

// Scrolls either pass from its top to its end, a little at a time, and at each stop looks at every row in the list's
// view, whatever its state: the part in sight of its level badge and of each cell's picture and count must lie clear of
// the jump button, and the button must take a tap.
inline void ExpectTheJumpButtonClearOfEveryReward(Tolvane::Pass::PassScreen& pass, const engine::Object& list,
                                                  const engine::Object& button,
                                                  const std::function<void(const std::string&)>& run) {
  struct Box {
    engine::Vec2 min, max;
    explicit Box(const engine::Object& element) {
      const ui::Placement place = ui::PlacementOf(element);
      min = glm::min(place.ScreenPoint({0, 0}), place.ScreenPoint({1, 1}));
      max = glm::max(place.ScreenPoint({0, 0}), place.ScreenPoint({1, 1}));
    }
    Box(engine::Vec2 low, engine::Vec2 high) : min(low), max(high) {}
    bool IsEmpty() const { return !glm::all(glm::lessThan(min, max)); }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Box& other) const { return !Within(other).IsEmpty(); }
  };
  int looked = 0;
  for (float at = 0; at <= pass.MaxScroll() + 40; at += 40) {
    pass.Navigate(at);
    run("wait 0.1");
    if (!button.IsActive()) continue;
    const Box view(list), jump(button);
    for (const Tolvane::Pass::HotelPassItem* row : engine::World::Instance().FindAll<Tolvane::Pass::HotelPassItem>()) {
      if (!row->GetObject().IsActive()) continue;
      const engine::Object& shape = row->GetObject();
      for (const char* part : {"Badge", "FreeReward/Icon", "FreeReward/Count", "ExpertReward/Icon",
                               "ExpertReward/Count", "EliteReward/Icon", "EliteReward/Count"}) {
        const engine::Object& element = *shape.Find(part);
        if (!element.IsActive()) continue;
        const Box seen = Box(element).Within(view);
        if (seen.IsEmpty()) continue;
        ++looked;
        EXPECT_FALSE(seen.Overlaps(jump))
            << "the jump button covers level " << row->Level() << "'s " << part << ", scrolled " << at << " down";
      }
    }
    const ui::TapTarget target = ui::FindTapTarget(button.Name());
    EXPECT_TRUE(target.screenPoint.has_value()) << "the jump button " << target.problem << ", scrolled " << at;
  }
  EXPECT_GT(looked, 0);
}
