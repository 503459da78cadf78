#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/events/pass/PassScreen.h"

// What the jump button of either pass does: from the top it glides 10 units past the end of each area in turn, from
// the last area to the list's end, where it hides; back up it shows again. The ranges do not change when the pass is
// made ready again.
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
  EXPECT_FLOAT_EQ(list.content->at.y, travel);
  EXPECT_FALSE(button.IsActive()) << "at the bottom there is nowhere to jump";
  pass.Navigate(static_cast<float>(ranges[0].second) - 1);
  run("wait 0.1");
  EXPECT_TRUE(button.IsActive());
}
