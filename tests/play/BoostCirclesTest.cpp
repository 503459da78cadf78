#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RealTimer.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/interface/views/AdBufferView.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using Spot = Brimwork::Interactables::CircleAdBufferPoint;
using Kind = BoostRewardType;

class BoostCirclesTest : public PlayTest {
 protected:
  // Where the player comes in, on no spot.
  static constexpr engine::Vec3 kDoor{0, 0, -4};

  // Opening everything brings its windows up, and a circle offers nothing under them. The managers' bundle, which
  // the first manager's stand would offer, is taken as seen.
  BoostCirclesTest() {
    Data().CurrentStoreDataGlobal().IsAreaManagerShow = true;
    UnlockAllAndAnswerItsWindows();
  }

  static Spot* ShowingOf(Kind kind) {
    for (Spot* spot : engine::World::Instance().FindAll<Spot>()) {
      if (spot->IsShown() && spot->Kind() == kind) return spot;
    }
    return nullptr;
  }

  // Waits at the store's door for a circle of that kind, declines the offers that came meanwhile, and steps into it
  // from the side and stops.
  void StepInto(Kind kind) {
    engine::World::Instance().FindByTag("Player")->SetPosition(kDoor);
    Spot* spot = nullptr;
    for (int second = 0; second < 200 && !(spot = ShowingOf(kind)); ++second) Run("wait 1");
    ASSERT_TRUE(spot);
    AnswerTheWindows(0);
    engine::Object& player = *engine::World::Instance().FindByTag("Player");
    const engine::Vec3 middle = engine::Flat(spot->GetObject().Position());
    player.SetPosition(middle + engine::kRight * 0.7f);
    Run("wait 0.1");
    player.SetPosition(middle);
    Run("wait 0.5");
  }

  void WatchTheAdvert() { Run("tap Watch\nwait 6\nkey escape\nwait 1"); }

  static bool OfferShows() {
    const auto* offer = ui::Views::Find<AdBuffer::AdBufferView>();
    return offer && offer->IsVisible();
  }
  // Closes the windows that a purchase leaves over the store.
  void CloseWindows() {
    for (int popups = 0; popups < 5 && Reading("popups") > 0; ++popups) Run("key escape\nwait 1");
  }
  // Closes what a purchase left over the shop, and the shop.
  void LeaveTheShop() {
    for (int popups = 0; popups < 5 && Reading("shop") > 0; ++popups) Run("key escape\nwait 1");
  }
};

// A circle comes up on the free spot nearest the player, the one that he stands in too. One that comes up round him
// makes its offer only once he has gone well in from where he stood and stopped, not while he stands or shuffles.
TEST_F(BoostCirclesTest, ACircleComesUpOnTheFreeSpotNearestThePlayerAndRoundHimWaitsForHisStep) {
  const auto manager = CircleAdReward::CircleAdRewardManager::Instance();
  ASSERT_TRUE(manager);
  // A free spot that takes money, speed and carrying.
  const auto freeSpot = [] {
    for (Spot* spot : engine::World::Instance().FindAll<Spot>()) {
      if (!spot->IsShown() && (static_cast<int>(spot->Accepts()) & 7) == 7) return spot;
    }
    return static_cast<Spot*>(nullptr);
  };
  Spot* underfoot = nullptr;
  for (int second = 0; second < 200 && !(underfoot = freeSpot()); ++second) Run("wait 1");
  ASSERT_TRUE(underfoot);
  const engine::Vec3 feet = engine::Flat(underfoot->GetObject().Position());
  for (const Kind kind : {Kind::Money, Kind::Movement, Kind::Carry}) {
    for (const float off : {0.f, 0.5f, 0.9f}) {
      EXPECT_EQ(manager->FindPoint(kind, feet + engine::kRight * off), underfoot) << off;
    }
  }
  engine::Object& player = *engine::World::Instance().FindByTag("Player");
  player.SetPosition(feet);
  for (int second = 0; second < 200 && !underfoot->IsShown(); second += 2) {
    Run("wait 2");
    AnswerTheWindows(0);
    player.SetPosition(feet);
  }
  ASSERT_TRUE(underfoot->IsShown());
  Run("wait 2");
  EXPECT_FALSE(OfferShows());
  player.SetPosition(feet + engine::kRight * 0.2f);
  Run("wait 1");
  EXPECT_FALSE(OfferShows());
  player.SetPosition(feet + engine::kRight * 0.6f);
  Run("wait 1");
  EXPECT_TRUE(OfferShows());
}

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

// Speed bought for good from the speed circle's offer closes it, and no speed circle comes again.
TEST_F(BoostCirclesTest, SpeedBoughtForGoodFromItsOfferEndsTheSpeedCircles) {
  Run("console ShopUnlock\nservice store succeed");
  StepInto(Kind::Movement);
  Run("expect-text 150%\nexpect-text 3M\nexpect-text Keep it for good");
  EXPECT_FALSE(Brimwork::UIJoystick::IsJoystickEnable());
  const auto picture = [](const char* path) {
    const engine::Object* icon = engine::World::Instance().Find(path);
    return icon ? icon->Require<ui::Image>().GetSprite().Name() : "";
  };
  const std::string offered = picture("#SpeedForGood");
  Run("wait 1.5\ntap BuyForGood\nwait 2");
  // The card shows what was bought as the offer showed it.
  EXPECT_EQ(picture("#ClaimPurchaseResultPanel/#Lines/Speed/Icon"), offered);
  Run("tap Claim\nwait 1");
  EXPECT_FALSE(OfferShows());
  EXPECT_TRUE(Account().HasPurchasePermanentIncreaseSpeed());
  CloseWindows();
  for (int second = 0; second < 400; second += 10) {
    Run("wait 10");
    ASSERT_EQ(ShowingOf(Kind::Movement), nullptr) << second;
  }
}

// Too few diamonds for the cleaners: the price is in the warning colour, the button leads to the shop's diamonds,
// and the offer comes back once the shop closes.
TEST_F(BoostCirclesTest, ACleanerOfferShortOfDiamondsGoesToTheShopAndComesBack) {
  Run("console ShopUnlock\nservice store succeed");
  Data().AddDiamond(5 - Data().GetDiamond(), "test");
  StepInto(Kind::Cleaner);
  EXPECT_EQ(Named("Pay").Find("Label")->Require<ui::Text>().color, engine::Color::Named("red"));
  Run("tap Pay\nwait 1");
  EXPECT_FALSE(OfferShows());
  EXPECT_EQ(Reading("shop"), 1);
  EXPECT_FALSE(Brimwork::UIJoystick::IsJoystickEnable());
  Run("buy gem_20\nwait 3");
  LeaveTheShop();
  EXPECT_TRUE(OfferShows());
  EXPECT_EQ(Reading("diamonds"), 25);
  EXPECT_EQ(Named("Pay").Find("Label")->Require<ui::Text>().color, engine::Color::Named("white"));
  Run("tap Pay\nwait 1");
  EXPECT_EQ(Reading("diamonds"), 19);
  EXPECT_NEAR(Misc::RealTimer::GetRemainCleanerUpTime(), 600, 2);
  // Once the camera has gone to the faster cleaners and come back, however far they are.
  for (int second = 0; second < 12 && !Brimwork::UIJoystick::IsJoystickEnable(); ++second) Run("wait 1");
  EXPECT_TRUE(Brimwork::UIJoystick::IsJoystickEnable());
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
