/*
 * Checks that buttons, pulsing objects and bubbles end at the right scale when their animation is
 * interrupted.
 */
#include "engine/core/Input.h"
#include "game/interface/popups/Widgets.h"
#include "support/EngineTest.h"

namespace {

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, APressedButtonRegainsItsSizeWhenTheFingerSlidesOff) {
  Spawn(R"({"Canvas": {}, "children": [{"name": "Buy", "Rect": 200, "ButtonExtend": {}}]})");
  engine::Input::Instance().Press({270, 480});
  Play(0.3);
  EXPECT_FLOAT_EQ(At("#Buy").LocalScale().x, 0.9f);
  // The finger is still down. Leaving the button is enough to undo the shrinking to 0.9.
  engine::Input::Instance().Move({10, 10});
  Play(0.3);
  EXPECT_FLOAT_EQ(At("#Buy").LocalScale().x, 1);
}

TEST_F(WidgetsTest, APulseThatIsCutShortLeavesItsObjectAtRest) {
  engine::Object& badge = Spawn(R"({"LoopingScaleAnimation": {}})");
  Play(0.3);
  EXPECT_GT(badge.LocalScale().x, 1.1f);
  badge.SetActive(false);
  Play(0.3);
  EXPECT_EQ(badge.LocalScale().x, 1);
}

TEST_F(WidgetsTest, ABubbleShownAgainWhileItShrinksStays) {
  engine::Object& bubble = Spawn(R"({"BubbleUIPanel": {}})");
  auto& panel = bubble.Require<Tolvane::BubbleUIPanel>();
  panel.HidePanel();
  // Three frames into the shrinking, showing must cancel the hide, or its end would switch the
  // bubble off afterwards.
  Step(3);
  panel.ShowPanel();
  Play(0.3);
  EXPECT_TRUE(bubble.IsActive());
  EXPECT_EQ(bubble.LocalScale().x, 1);
  panel.HidePanel();
  Play(0.3);
  EXPECT_FALSE(bubble.IsActive());
}

}  // namespace
