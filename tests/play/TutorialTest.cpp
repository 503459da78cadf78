#include <cstdlib>

#include <fmt/format.h>

#include "PlayTest.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/EventBus.h"
#include "engine/ui/Placement.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/views/Payloads.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialModule_Arrow.h"

namespace Tolvane {
namespace {

class TutorialTest : public PlayTest {
 protected:
  // The daily gift, the welcome back and the starter pack that a start or a new level may bring.
  void SeeOffTheOpeningOffers() {
    for (int popups = 0; popups < 5; ++popups) {
      if (ui::FindTapTarget("NotNow").screenPoint) Run("tap NotNow");
      if (!CloseTopPopup()) break;
      Run("wait 0.5");
    }
    Run("wait 1.5");
  }
  // Where an element comes in the order of drawing the screen, bottommost first; none when it is not drawn.
  static std::optional<std::size_t> DrawnAt(const engine::Object& element) {
    const std::vector<ui::Placement> drawn = ui::Survey(ui::MainViewpoint());
    const auto at = std::ranges::find(drawn, &element, &ui::Placement::object);
    if (at == drawn.end()) return std::nullopt;
    return static_cast<std::size_t>(at - drawn.begin());
  }
};

bool MaskIsUp() { return UIManager::Instance()->TutorialHasAnyOpenMask(); }

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// The level-up popup's free doubling is the only thing that can be pressed, and pressing it frees the player.
TEST_F(TutorialTest, AMaskHoldsThePlayerToItsButtonAndLetsGoOncePressed) {
  Run("autoplay 300 until tutorial >= 9\nwait 3");
  ASSERT_TRUE(MaskIsUp());
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  EXPECT_THROW(Run("tap Collect"), drive::Failure);

  // Something over the button puts the tutorial's aids away until it has gone.
  engine::EventBus::Publish(AlertPayload{.Title = "Alert_Title", .Description = "Alert_Title", .OnOK = [] {}});
  Run("wait 0.4");
  EXPECT_FALSE(MaskIsUp());
  Run("tap OK\nwait 0.5");
  EXPECT_TRUE(MaskIsUp());

  Run("tap DoubleByAdvert\nwait 1");
  EXPECT_FALSE(MaskIsUp());
  EXPECT_EQ(Reading("tutorial"), 10);
  Run("wait 2");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

// Level 2 opens the pass: the lesson holds the player to its button, then to the first free reward, then to the elite
// track's offer. A restart with the pass shut leaves the player free, and the lesson picks up once it is opened again.
TEST_F(TutorialTest, ThePassLessonLeadsToTheFreeRewardAndTheEliteTrackAndWaitsOutARestart) {
  Run("autoplay 600 until tutorial >= 12\nwait 2.5");
  SeeOffTheOpeningOffers();
  ASSERT_TRUE(MaskIsUp());
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  Run("tap StorePassButton\nwait 1.5");
  EXPECT_EQ(Reading("tutorial"), 13);
  EXPECT_TRUE(MaskIsUp());

  Run("restart\nwait 3");
  SeeOffTheOpeningOffers();
  EXPECT_FALSE(MaskIsUp());
  Run("walk-to 0 -5\ntap StorePassButton\nwait 1.5");
  ASSERT_TRUE(MaskIsUp());
  Run("autoplay 5 until tutorial >= 14");
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("FirstCollectFreeStorePassReward"));
  Run("autoplay 5 until tutorial >= 15");
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("FirstOpenPreviewElitePass"));
  Run("autoplay 5\nexpect popups == 0\nexpect errors == 0");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

// The words that send the player walking stay under the windows that a tap can open meanwhile: the shop, and what a
// purchase there gave.
TEST_F(TutorialTest, AWalkingHintDrawsUnderTheShopAndItsResult) {
  Run("service adverts fail\nwait 3\nconsole ShopUnlock\nwait 1");
  const engine::Object* words = Named("Hint_FirstSteps_TakeMoney").Find("Box/Panel/Words");
  ASSERT_TRUE(words && DrawnAt(*words));
  const std::pair<const char*, const char*> windows[] = {
      {"tap ShopButton\nwait 1.5", "ShopPanel"}, {"tap Buy\nwait 1\ntap StoreBuy\nwait 2", "ClaimPurchaseResultPanel"}};
  for (const auto& [steps, window] : windows) {
    Run(steps);
    const auto hint = DrawnAt(*words), over = DrawnAt(Named(window));
    ASSERT_TRUE(hint && over) << window;
    EXPECT_LT(*hint, *over) << window;
  }
}

// The first litter lies by the lounge's seats, high on the screen, where the words across the top would hide the arrow
// over it: the camera brings the arrow out below them, whatever else it would keep in view.
TEST_F(TutorialTest, TheArrowOverTheFirstLitterComesOutFromUnderTheHint) {
  Run("service adverts fail\nautoplay 1500 until tutorial >= 22\nwait 2");
  ASSERT_TRUE(Shows("Guests leave litter behind. Pick it up."));
  const engine::Ref<engine::Object> arrow = Named("PickLitter").Find("Arrow");
  ASSERT_TRUE(arrow && arrow->IsActive());
  const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(arrow->Position());
  EXPECT_LT(seen.y, engine::ClearArea::Instance().max.y - 0.03f);
  EXPECT_LT(engine::ClearArea::Instance().max.y, 0.75f) << "the hint takes its band from what the bars leave clear";
}

// The first takings fall short of the cashier's pad. While the pad wants more than the player holds, the lesson says
// how to earn the rest and how much that is, and it goes back to its own words once the money is there.
TEST_F(TutorialTest, APadThatWantsMoreMoneyThanThePlayerHoldsHasItsLessonSayHowToEarnIt) {
  Run("autoplay 600 until tutorial >= 8\nwait 2");
  ASSERT_TRUE(Named("Hint_FirstSteps_CashierPad").IsActive());
  const int price = 50;
  Run(fmt::format("console AddMoney {}\nwait 0.5", price - 10 - static_cast<int>(Reading("money"))));
  ASSERT_EQ(Reading("money"), price - 10);
  EXPECT_TRUE(Shows("Earn 10 more: fill the shelf, serve guests and take their cash."));
  Run("console AddMoney 6\nwait 0.5");
  EXPECT_TRUE(Shows("Earn 4 more: fill the shelf, serve guests and take their cash."));
  Run("console AddMoney 4\nwait 0.5");
  EXPECT_TRUE(Shows("Hire a cashier to serve guests for you."));
  // Paying part of the price on the pad leaves the rest to earn.
  Run("console NoMoney\nconsole AddMoney 30\nwalk-to Cashier_1\nwait 3");
  EXPECT_TRUE(Shows("Earn 20 more: fill the shelf, serve guests and take their cash."));
}

// A new game on its own seed. QUIB_TUTORIAL_MONKEY_SECONDS and QUIB_TUTORIAL_MONKEY_SEEDS give the full run: 1800
// seconds on each of 10 seeds.
class TutorialMonkeyTest : public testing::TestWithParam<int> {
 protected:
  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(rig).Run(lines, "steps");
  }

  platform::local::TemporaryFolder dataFolder;
  drive::Rig rig{{.dataFolder = dataFolder.Path(),
                  .contentFolder = engine::Content::ShippedFolder(),
                  .seed = static_cast<std::uint64_t>(GetParam()),
                  .developer = true},
                 engine::SimulatedClock::kDefaultStart,
                 {}};
};

TEST_P(TutorialMonkeyTest, RandomInputFromANewGameLeavesNoMaskBehindAndTheStickWalks) {
  Run(fmt::format("monkey {}", FromEnvironment("QUIB_TUTORIAL_MONKEY_SECONDS", 90)));
  // Whatever lesson the monkey left open, a player who does as it asks walks again. A lesson that has only just come
  // up gets a moment more, as does one that comes up while the camera shows a new pad (which it holds).
  Run("autoplay 10");
  for (int more = 0; more < 3 && (MaskIsUp() || !UIJoystick::IsJoystickEnable()); ++more) Run("autoplay 3");
  EXPECT_FALSE(MaskIsUp());
  Run("walk-to 0 -5\nexpect errors == 0");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkeyTest,
                         testing::Range(1, 1 + FromEnvironment("QUIB_TUTORIAL_MONKEY_SEEDS", 2)));

}  // namespace
}  // namespace Tolvane
