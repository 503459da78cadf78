#include <fmt/format.h>

#include "engine/core/EventBus.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/interface/views/Payloads.h"
#include "game/progression/player_level/PlayerLevelManger.h"
#include "game/tutorial/IdentityTransform.h"
#include "game/tutorial/TutorialModule_Arrow.h"
#include "game/tutorial/TutorialModule_CutOutMask.h"
#include "game/tutorial/TutorialModule_DynamicHand.h"
#include "game/tutorial/TutorialModule_Hint.h"
#include "game/tutorial/TutorialStage.h"
#include "play/PlayTest.h"
#include "play/ShippedStores.h"

namespace Tolvane {
namespace {

using engine::Vec2;

// The least text that can be read on a phone, in the interface's reference units.
constexpr float kLeastTextSize = 32;

struct Bounds {
  Vec2 min;
  Vec2 max;

  static Bounds Of(const engine::Object& element) {
    const ui::Placement place = ui::PlacementOf(element);
    return {glm::min(place.ScreenPoint({0, 0}), place.ScreenPoint({1, 1})),
            glm::max(place.ScreenPoint({0, 0}), place.ScreenPoint({1, 1}))};
  }
  bool Holds(const Bounds& inner) const {
    constexpr float kEdge = 0.5f;
    return glm::all(glm::lessThanEqual(min, inner.min + kEdge)) &&
           glm::all(glm::greaterThanEqual(max + kEdge, inner.max));
  }
  bool Meets(const Bounds& other) const {
    return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
  }
  std::string Text() const { return fmt::format("{:.0f}, {:.0f} to {:.0f}, {:.0f}", min.x, min.y, max.x, max.y); }
};

// Every lesson's box of words of a store, shown by itself on a phone, a tall phone and a tablet.
class HintsTest : public PlayTest, public testing::WithParamInterface<std::tuple<int, engine::Screen>> {
 protected:
  HintsTest() : PlayTest(std::get<1>(GetParam())) {}
};

// However its template lays it out, a hint that has opened shows all of its words, at a size that can be read, inside
// its box and on the screen.
TEST_P(HintsTest, EveryHintShowsItsWordsWholeAndReadable) {
  const int store = std::get<0>(GetParam());
  if (store != 0) Run(GoToShopSteps(store));
  rig.Wait(2);
  const auto hints =
      engine::World::Instance().FindAll<Quenby::TUTORIAL_SYSTEM::TutorialModule_Hint>(engine::Inactive::Include);
  const Bounds screen{Vec2(0), engine::Screen::Instance().Size()};
  int seen = 0;
  for (auto* hint : hints) {
    engine::Object& root = hint->GetObject();
    const engine::Object* panel = root.Find("Box/Panel");
    const ui::Text* words = panel ? panel->GetInChildren<ui::Text>(engine::Inactive::Include) : nullptr;
    if (!words) continue;
    root.SetActive(true);
    rig.Wait(1.5);
    ++seen;
    const std::string name = root.Name() + " (\"" + words->GetText() + "\")";
    const Bounds box = Bounds::Of(*panel), shown = Bounds::Of(words->GetObject());
    EXPECT_GE(words->ShownSize(), kLeastTextSize) << name << " is squeezed into " << shown.Text();
    const Vec2 room = ui::Rect::Of(words->GetObject()).Size();
    EXPECT_LE(words->PreferredSize(room.x).y * (words->ShownSize() / words->size), room.y + 1)
        << name << " runs out of its " << room.x << " by " << room.y;
    EXPECT_TRUE(box.Holds(shown)) << name << ": its words " << shown.Text() << " stand out of its box " << box.Text();
    EXPECT_TRUE(screen.Holds(box)) << name << ": its box " << box.Text() << " runs off the screen";
    root.SetActive(false);
    rig.Wait(0.2);
  }
  EXPECT_GT(seen, 3);
}

// A lesson's hand that taps a button of the HUD leaves the buttons round it in sight, all through its tapping: the one
// under its target among them.
TEST_P(HintsTest, EveryHandOnTheHudLeavesTheOtherButtonsInSight) {
  using Quenby::TUTORIAL_SYSTEM::TutorialModule_DynamicHand;
  const int store = std::get<0>(GetParam());
  if (store != 0) Run(GoToShopSteps(store));
  // Every button that the store's progress brings, as they stand round a lesson's target by then.
  UnlockAllAndAnswerItsWindows();
  const engine::Object& hud = UIManager::Instance()->GetObject();
  // A button with the label that hangs below it.
  const auto footprint = [](const engine::Object& button) {
    Bounds box = Bounds::Of(button);
    if (const engine::Object* label = button.Find("Label"); label && label->IsActive()) {
      const Bounds words = Bounds::Of(*label);
      box = {glm::min(box.min, words.min), glm::max(box.max, words.max)};
    }
    return box;
  };
  int seen = 0;
  for (auto* hand : engine::World::Instance().FindAll<TutorialModule_DynamicHand>(engine::Inactive::Include)) {
    engine::Object* target = Quenby::TUTORIAL_SYSTEM::Utilities::GetTransformByID(hand->Points.at(0).dynamicTargetID);
    if (!target || !target->IsUnder(hud)) continue;
    target->SetActive(true);
    hand->GetObject().SetActive(true);
    ++seen;
    // The hand grows in and taps in a loop: what it covers at its full size, over a few of them.
    const engine::Object& look = *hand->GetObject().Find("Look");
    std::optional<Bounds> swept;
    for (int frame = 0; frame < 180; ++frame) {
      rig.Frame();
      if (look.LocalScale().x < 0.99f) continue;
      const Bounds now = Bounds::Of(look);
      swept = swept ? Bounds{glm::min(swept->min, now.min), glm::max(swept->max, now.max)} : now;
    }
    ASSERT_TRUE(swept) << hand->GetObject().Name() << " never grows to its full size";
    const std::string name = hand->GetObject().Name();
    for (const ui::Placement& place : ui::Survey(std::nullopt)) {
      const engine::Object& other = *place.object;
      if (place.context.alpha <= 0 || !other.Get<ui::Button>() || !other.IsUnder(hud)) continue;
      if (&other == target || other.IsUnder(*target)) continue;
      EXPECT_FALSE(swept->Meets(footprint(other))) << name << " over " << swept->Text() << " covers " << other.Path();
    }
    hand->GetObject().SetActive(false);
    rig.Wait(0.2);
  }
  EXPECT_GE(seen, 2);
}

// A lesson that points at a button of the HUD says so on the button's side of the screen, at its top or at its foot,
// where "here" and "tap" are read beside what they name.
TEST_P(HintsTest, AHintForAHudButtonStandsOnItsSideOfTheScreen) {
  namespace Lessons = Quenby::TUTORIAL_SYSTEM;
  const int store = std::get<0>(GetParam());
  if (store != 0) Run(GoToShopSteps(store));
  rig.Wait(2);
  // The first lesson's arrow over the store stays behind: a hint at the top makes way for an arrow under it, and none
  // stands in the store while a lesson points at the HUD.
  for (auto* arrow : engine::World::Instance().FindAll<Lessons::TutorialModule_Arrow>())
    arrow->GetObject().SetActive(false);
  const engine::Object& hud = UIManager::Instance()->GetObject();
  const float middle = engine::Screen::Instance().Size().y / 2;
  int seen = 0;
  for (auto* stage : engine::World::Instance().FindAll<Lessons::TutorialStage>(engine::Inactive::Include)) {
    Lessons::TutorialModule_Hint* hint = nullptr;
    engine::Object* target = nullptr;
    for (const auto& module : stage->MyModules) {
      if (auto* words = dynamic_cast<Lessons::TutorialModule_Hint*>(module.Get())) hint = words;
      if (auto* mask = dynamic_cast<Lessons::TutorialModule_CutOutMask*>(module.Get()))
        target = Lessons::Utilities::GetTransformByID(mask->dynamicTargetID);
    }
    if (!hint || !target || !target->IsUnder(hud)) continue;
    target->SetActive(true);
    hint->GetObject().SetActive(true);
    rig.Wait(1.5);
    ++seen;
    const std::string name = stage->TutorialStageName;
    const Bounds box = Bounds::Of(*hint->GetObject().Find("Box/Panel")), button = Bounds::Of(*target);
    const auto atTheTop = [&](const Bounds& bounds) { return (bounds.min.y + bounds.max.y) / 2 > middle; };
    EXPECT_EQ(atTheTop(box), atTheTop(button))
        << name << ": its words at " << box.Text() << " stand across the screen from " << target->Path() << " at "
        << button.Text();
    hint->GetObject().SetActive(false);
    rig.Wait(0.2);
  }
  EXPECT_GE(seen, 1);
}

// The lessons that speak over a window that fills the screen, with what of the window each must leave in sight: its
// title, its header, its close button and the button that the lesson asks for.
class WindowHintsTest : public PlayTest, public testing::WithParamInterface<engine::Screen> {
 protected:
  WindowHintsTest() : PlayTest(GetParam()) {}
};

TEST_P(WindowHintsTest, AHintOverAWindowLeavesItsHeaderAndButtonsInSight) {
  rig.Wait(2);
  PopPanelManager::Instance()->GetPopPanel<PlayerLevelManger>().Open();
  rig.Wait(1);
  const engine::Object& window = Named("PlayerLevels");
  for (const char* hint : {"Hint_Skills_FreeSkill", "Hint_Skills_CloseSkills"}) {
    engine::Object& root = Named(hint);
    root.SetActive(true);
    rig.Wait(1.5);
    const Bounds box = Bounds::Of(*root.Find("Box/Panel"));
    for (const char* part : {"Band", "Header", "Close", "LevelUp"}) {
      const Bounds seen = Bounds::Of(*window.Find(std::string("#") + part));
      EXPECT_FALSE(box.Meets(seen)) << hint << " at " << box.Text() << " covers " << part << " at " << seen.Text();
    }
    root.SetActive(false);
    rig.Wait(0.2);
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowHintsTest,
                         testing::Values(engine::Screen{540, 960}, engine::Screen{450, 1050},
                                         engine::Screen{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

using HintOpeningTest = PlayTest;

// However its opening is interrupted, a hint ends at its full size with its words fitted, and its words are fitted from
// the first frame of its opening on: the game's time standing still, the window losing focus, a window coming up over
// it, or the hint put away and shown again.
TEST_F(HintOpeningTest, AnInterruptedHintEndsWholeWithItsWordsFitted) {
  rig.Wait(2);
  engine::Object& hint = Named("Hint_Skills_OpenSkills");
  const engine::Object& box = *hint.Find("Box");
  const ui::Text& words = hint.Find("Box/Panel/Words")->Require<ui::Text>();
  const auto putAwayAndShowAgain = [&] {
    hint.SetActive(false);
    rig.Wait(0.1);
    hint.SetActive(true);
    rig.Wait(0.3);
  };
  const auto aWindowOverIt = [&] {
    engine::EventBus::Publish(Plyview::Payloads::AlertPayload{.Title = "Alert_Title", .Description = "Alert_Title"});
    rig.Wait(1);
    CloseTopPopup();
  };
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"time stands still", [&] { Run("console SetTimeScale 0"); }},
      {"focus lost", [&] { Run("away 5"); }},
      {"a window over it", aWindowOverIt},
      {"put away and shown again", putAwayAndShowAgain},
  };
  for (const auto& [what, interrupt] : interruptions) {
    hint.SetActive(true);
    rig.Wait(0.3);
    ASSERT_GT(box.LocalScale().x, 0.05f) << what;
    ASSERT_LT(box.LocalScale().x, 0.9f) << what;
    EXPECT_GE(words.ShownSize(), kLeastTextSize) << what << ": its words are squeezed while it opens";
    interrupt();
    rig.Wait(1.5);
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1) << what;
    EXPECT_GE(words.ShownSize(), kLeastTextSize) << what;
    const Bounds panel = Bounds::Of(*hint.Find("Box/Panel")), shown = Bounds::Of(words.GetObject());
    EXPECT_TRUE(panel.Holds(shown)) << what << ": its words " << shown.Text() << " stand out of " << panel.Text();
    Run("console SetTimeScale 1");
    hint.SetActive(false);
    rig.Wait(0.5);
  }
}

std::string Named(const testing::TestParamInfo<std::tuple<int, engine::Screen>>& info) {
  const auto& [store, screen] = info.param;
  return fmt::format("Store{}At{}x{}", store, screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Stores, HintsTest,
                         testing::Combine(testing::Values(0, 1),
                                          testing::Values(engine::Screen{540, 960}, engine::Screen{450, 1050},
                                                          engine::Screen{768, 1024})),
                         Named);

}  // namespace
}  // namespace Tolvane
