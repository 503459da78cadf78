#include "engine/core/World.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using Spot = Brimwork::Interactables::CircleAdBufferPoint;
using Kind = BoostRewardType;

class BoostCirclesTest : public PlayTest {
 protected:
  // Opening everything brings its windows up, and a circle offers nothing under them.
  BoostCirclesTest() {
    Run("console UnlockAll\nwait 2\ntap Claim\nwait 2");
    for (int popups = 0; popups < 10 && CloseTopPopup(); ++popups) Run("wait 0.5");
  }

  static Spot* ShowingOf(Kind kind) {
    for (Spot* spot : engine::World::Instance().FindAll<Spot>()) {
      if (spot->IsShown() && spot->Kind() == kind) return spot;
    }
    return nullptr;
  }

  // Waits for a circle of that kind, and steps into it from the side and stops.
  void StepInto(Kind kind) {
    Spot* spot = nullptr;
    for (int second = 0; second < 200 && !(spot = ShowingOf(kind)); ++second) Run("wait 1");
    ASSERT_TRUE(spot);
    engine::Object& player = *engine::World::Instance().FindByTag("Player");
    const engine::Vec3 middle = engine::Flat(spot->GetObject().Position());
    player.SetPosition(middle + engine::kRight * 0.7f);
    Run("wait 0.1");
    player.SetPosition(middle);
    Run("wait 0.5");
  }

  void WatchTheAdvert() { Run("tap Watch\nwait 6\nkey escape\nwait 1"); }
};

TEST_F(BoostCirclesTest, ASpeedCircleOffersHalfAgainForThreeMinutesAndGivesIt) {
  StepInto(Kind::Movement);
  Run("expect-text 150%\nexpect-text 3M");
  const double popups = Reading("popups");
  const float before = Brimwork::PlayerBonuses::MoveMultiplier();
  WatchTheAdvert();
  EXPECT_EQ(Reading("popups"), popups - 1);
  EXPECT_FLOAT_EQ(Brimwork::PlayerBonuses::MoveMultiplier(), before + 0.5f);
  EXPECT_NEAR(Misc::RealTimer::GetRemainMovementUpTime(), 180, 2);
  Run("expect-text 02m5");
}

// A circle stood in under a window makes its offer only once the window is closed, never on top of it.
TEST_F(BoostCirclesTest, ACircleWaitsForTheWindowOverTheStore) {
  Run("tap SettingsButton\nwait 1");
  const double popups = Reading("popups");
  StepInto(Kind::Movement);
  Run("wait 2");
  EXPECT_EQ(Reading("popups"), popups);
  Run("key escape\nwait 1\nexpect-text 150%");
}

TEST_F(BoostCirclesTest, ThreeGemCirclesADayAndNoFourth) {
  Run("console ShopUnlock");
  const double diamonds = Reading("diamonds");
  for (int taken = 0; taken < 3; ++taken) {
    StepInto(Kind::Diamond);
    WatchTheAdvert();
  }
  EXPECT_EQ(Reading("diamonds"), diamonds + 12);
  Run("wait 60");
  EXPECT_EQ(ShowingOf(Kind::Diamond), nullptr);
}

TEST_F(BoostCirclesTest, FasterCleanersForDiamondsLastTenMinutesAndForAnAdvertThree) {
  Run("console ShopUnlock");
  Data().AddDiamond(20 - Data().GetDiamond(), "test");
  StepInto(Kind::Cleaner);
  Run("expect-text 10 m\nexpect-text 3 m\nexpect-text 6\ntap Pay\nwait 1");
  EXPECT_EQ(Reading("diamonds"), 14);
  EXPECT_NEAR(Misc::RealTimer::GetRemainCleanerUpTime(), 600, 2);
  Run("wait 600");
  StepInto(Kind::Cleaner);
  WatchTheAdvert();
  EXPECT_NEAR(Misc::RealTimer::GetRemainCleanerUpTime(), 180, 2);
}

}  // namespace
}  // namespace Tolvane
