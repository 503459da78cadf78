/*
 * Plays a store for six seconds, then drives its HUD through saved data, published events, console
 * commands and taps, and reads back the texts, boxes and tappable buttons that result. Elements
 * are looked up by name under the current UIManager, so a lookup made after a reload finds the new
 * HUD. The screen's size and the banner are shared by the whole game, so tests that change them
 * put them back. Two smaller suites follow: one boots the game with little memory to see rewards
 * land without flying, the other checks the thief arrow's geometry with plain numbers.
 */
#include <limits>

#include <fmt/core.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/EventBus.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/interface/hud/CanvasScalerForBanner.h"
#include "game/interface/hud/MoneyVeiw.h"
#include "game/interface/hud/ThiefIndicator.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/progression/map/ChoseScenceManager.h"
#include "game/progression/unlocks/FocusQueue.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/shop/ShopPanelConfigSO.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "platform/local/Files.h"
#include "play/PlayTest.h"
#include "play/services/BootTest.h"

namespace Tolvane {
namespace {

using engine::EventBus;
using engine::Vec2;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class HudTest : public PlayTest {
 protected:
  HudTest() { Run("wait 6"); }

  // The name may be a path such as "Money/Amount", and it must exist, for the result is
  // dereferenced unchecked. A reference kept from here belongs to the HUD of that moment, so ask
  // again after a restart or a change of store.
  static engine::Object& Hud(const std::string& name) { return *UIManager::Instance()->GetObject().Find("#" + name); }
  static std::string TextOf(const std::string& name) { return Hud(name).Require<ui::Text>().GetText(); }
  // A button with the label that hangs below it, on screen.
  static ui::Box Footprint(const engine::Object& button) {
    // The box starts inside out, so the first part's corners replace both ends. A button from 10,
    // 20 to 60, 70 with a label from 5, 0 to 65, 18 gives 5, 0 to 65, 70.
    ui::Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The cast gives both entries of the list one type, without which the loop would not compile.
    // A button without a label is measured alone.
    for (const engine::Object* part : {&button, static_cast<const engine::Object*>(button.Find("Label"))}) {
      if (!part) continue;
      const auto corners = part->Require<ui::Rect>().Corners();
      // Corners 0 and 2 lie opposite each other, the least and the greatest point of an upright
      // rectangle.
      box = {glm::min(box.min, Vec2(corners[0])), glm::max(box.max, Vec2(corners[2]))};
    }
    return box;
  }

  // The callback holds the caller's counter by reference, so the counter has to outlive the
  // flight.
  void Fly(TinyAttractionType type, int count, int& landings) {
    EventBus::Publish(TinyAttractionPayload({270, 480, 0}, type, count, [&landings] { ++landings; }));
  }
};

TEST_F(HudTest, TheMoneyCounterFollowsOneStoreAtATime) {
  Data().SetMoney(15349);
  Data().SetDiamond(1234);
  EXPECT_EQ(TextOf("Money/Amount"), "15.3K");
  EXPECT_EQ(TextOf("Diamonds/Amount"), "1234");

  Data().GetStoreDataGlobalByIdx(1).Money = 7;
  // From here the counter shows store 1, and the 20 set for the current store must not reach it.
  UIManager::Instance()->MoneyView->ChangeMoneyType(1);
  Data().SetMoney(20);
  EXPECT_EQ(TextOf("Money/Amount"), "7");
}

TEST_F(HudTest, AReloadedStoreLeavesNoHandlerOfTheOldHud) {
  // Switching to the store's own config reloads it.
  OnSwitchSceneLoad::SwitchTo(ConfigManager::CurrentStoreLevelConfig());
  while (UIManager::Instance()) Run("wait 0.01");
  // This is the gap after the old HUD has gone and before the new one subscribes, the one time
  // when an empty list shows that nothing was left behind. The short waits above keep the test
  // from stepping over it.
  EXPECT_TRUE(Data().OnMoneyChange.Empty());
  EXPECT_TRUE(Data().OnDiamondChange.Empty());
  Run("wait 3");
  Data().SetMoney(42);
  EXPECT_EQ(TextOf("Money/Amount"), "42");
}

TEST_F(HudTest, TheLevelBarWaitsForTheFirstStarAndCountsAllStars) {
  const StoreLevelConfigDatabase& levels = ConfigManager::StoreLevelConfigDatabase();
  const int stars = levels.GetLevelRequiredStar(2);
  // The stars are written straight into the data, and UpdateStar, which tells the HUD, runs only
  // as the flying stars call back. Until then the bar must stay at level 1, although the data
  // already has enough for level 2.
  Data().CurrentStoreDataGlobal().Star = stars;
  EventBus::Publish(TinyAttractionPayload({}, TinyAttractionType::Star, 3, [] { Data().UpdateStar(); }));
  Run("wait 0.5");
  EXPECT_EQ(TextOf("Star/Level"), "1");
  Run("wait 0.5");
  EXPECT_EQ(TextOf("Star/Level"), "2");
  // The label counts from zero stars, not from the start of the current level.
  EXPECT_EQ(TextOf("Stars/Label"), std::to_string(stars) + "/" + std::to_string(levels.GetLevelRequiredStar(3)));

  // The event is raised by hand, so the bar sees a count beyond the last level while the saved
  // stars stay as they were.
  Data().OnStarChange.Emit(stars, 1'000'000);
  EXPECT_EQ(TextOf("Stars/Label"), "MAX");
  EXPECT_EQ(Hud("Stars/Fill").Require<ui::Image>().Fill(), 1);
}

TEST_F(HudTest, EveryFlyingRewardCallsBackExactlyOnce) {
  int first = 0, overlapping = 0, empty = 0, boost = 0, secondBoost = 0;
  Fly(TinyAttractionType::Money, 20, first);
  Fly(TinyAttractionType::Money, 20, overlapping);
  Fly(TinyAttractionType::SkillCoin, 0, empty);
  Fly(TinyAttractionType::MoveBuff, 1, boost);
  Run("wait 0.3");
  Fly(TinyAttractionType::MoveBuff, 1, secondBoost);
  // After 0.3 seconds the first money is still in the air, while the second, sent during its
  // flight, has already called back. So has the reward of nothing, and so has the first boost; the
  // second boost has only just left.
  EXPECT_THAT((std::array{first, overlapping, empty, boost, secondBoost}), testing::ElementsAre(0, 1, 1, 1, 0));
  Run("wait 3");
  // The long wait also catches a callback that runs twice, which would leave a 2 here.
  EXPECT_THAT((std::array{first, overlapping, empty, boost, secondBoost}), testing::Each(1));
}

TEST_F(HudTest, AVoucherRewardBringsItsCounterOut) {
  EXPECT_FALSE(Hud("TimedVouchers").IsActive());
  // The vouchers are in the data before the reward is published, yet the counter comes out at 0
  // and reaches 2 only once they have flown to it.
  Data().AddGlobalPlayerItem(PersistenceData::TempUnlockManagerVoucher_10min, 2, "test");
  EventBus::Publish(TinyAttractionPayload({}, PersistenceData::TempUnlockManagerVoucher_10min, 2));
  EXPECT_TRUE(Hud("TimedVouchers").IsActive());
  EXPECT_EQ(TextOf("TimedVouchers/Amount"), "0");
  Run("wait 1");
  EXPECT_EQ(TextOf("TimedVouchers/Amount"), "2");
}

TEST_F(HudTest, ABarFadesFromTheOppositeStateAndSnapsBackWhole) {
  UIManager& hud = *UIManager::Instance();
  const auto& group = Hud("CurrencyBar").Require<ui::Group>();
  const auto& rect = Hud("CurrencyBar").Require<ui::Rect>();
  const float rest = rect.at.y;

  // The bar is already in sight, but fading it in starts from the hidden state all the same:
  // transparent and 300 units above its rest.
  hud.EnableTopCurrencyBar(true, true);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(rect.at.y, rest + 300);
  Run("wait 0.6");
  EXPECT_EQ(group.alpha, 1);

  // No tween of the first fade may still be at work when the second begins.
  tween::KillAll();
  hud.EnableTopCurrencyBar(false, true);
  Run("wait 0.2");
  EXPECT_LT(group.alpha, 1);
  // This comes 0.2 seconds into the fade out, with the bar part way. Both its alpha and its place
  // must come back exactly, or repeated interruptions would let it drift.
  hud.EnableAllUI(true);
  Run("wait 0.6");
  EXPECT_EQ(group.alpha, 1);
  EXPECT_EQ(rect.at.y, rest);
}

TEST_F(HudTest, ButtonsAreInertWhileAGateIsShut) {
  UIManager::Instance()->EnableForCoolStartGame = false;
  Run("wait 0.1");
  EXPECT_THAT(ui::TappableNames(), testing::IsEmpty());
  UIManager::Instance()->EnableForCoolStartGame = true;
  Run("wait 0.1");
  EXPECT_THAT(ui::TappableNames(), Contains("SettingsButton"));
}

TEST_F(HudTest, DiamondsAppearWithTheShopsRowAndStay) {
  EXPECT_FALSE(Hud("Diamonds").IsActive());
  // The row that brings the diamonds comes from the shop's config, so the test holds whichever row
  // is chosen there.
  const auto row = GlobalConfigManager::Instance()->shopPanelConfigSO()._ShowShowButtonOnUnlockerConfig;
  Data().SetUnlocked(row.branch, row.order, row.id, true);
  Run("wait 1.1");
  EXPECT_TRUE(Hud("Diamonds").IsActive());
  // With the row locked again, the counter can show after the restart only if its appearance was
  // remembered apart from the row.
  Data().SetUnlocked(row.branch, row.order, row.id, false);
  Run("restart\nwait 0.1");
  EXPECT_TRUE(Hud("Diamonds").IsActive());
}

TEST_F(HudTest, TheCompassIsRevealedByProgressAndRemembered) {
  EXPECT_THAT(ui::TappableNames(), Not(Contains("CompassButton")));
  Run("console UnlockNext10\nwait 1.1");
  // ActiveSelf asks about the button alone, whatever its parents do at the moment.
  EXPECT_TRUE(Hud("CompassButton").ActiveSelf());
  // Clearing the scene's data takes away the progress that revealed the compass, so the restart
  // has to bring it back from elsewhere.
  Data().SceneData = {};
  Run("restart\nwait 2");
  EXPECT_TRUE(Hud("CompassButton").ActiveSelf());
}

TEST_F(HudTest, TheBannerRaisesEveryOverlayAndLetsItDownAgain) {
  const auto bottom = [] { return Hud("Buttons").Parent()->Require<ui::Rect>().Corners()[0].y; };
  const auto& strip = engine::World::Instance().Find("#BottomBannerCanvas/Strip")->Require<ui::Rect>();
  EventBus::Publish(CanvasScalerForBanner::BannerShowPayload{true, 50});
  // Counted after the banner is up, so objects made by showing it are in the figure; letting it
  // down must neither add nor remove one.
  const double objects = Reading("objects");
  EXPECT_FLOAT_EQ(bottom(), 50);
  EXPECT_FLOAT_EQ(strip.Corners()[1].y, 50);

  EventBus::Publish(CanvasScalerForBanner::BannerShowPayload{false, 50});
  EXPECT_EQ(bottom(), 0);
  EXPECT_EQ(strip.size.y, 0);
  EXPECT_EQ(Reading("objects"), objects);
}

// The banner is the advert's, as on a phone: the store keeps nothing that matters under it, and a finger that comes
// down on it walks nobody, wherever it goes from there.
TEST_F(HudTest, WhatTheBannerCoversIsLeftOutOfTheStoresClearAndItsStick) {
  AdManager::SetBannerVisibility(true);
  Run("wait 1");
  const float banner = AdManager::Instance()->bannerOffsetY;
  ASSERT_GT(banner, 0);
  // The clear area is kept as fractions of the screen, so its lower edge is turned into pixels
  // before it is compared with the banner's height.
  EXPECT_GE(engine::ClearArea::Instance().min.y * engine::Screen::Instance().Size().y, banner);
  // Drags a finger 120 pixels upwards for a second and tells how far the player moved.
  const auto walked = [this](float fromY) {
    const engine::Vec3 was = Player().Position();
    Run(fmt::format("drag 270 {0} 270 {1} 1\nwait 0.5", fromY, fromY + 120));
    return engine::Distance(was, Player().Position());
  };
  // With a banner 50 high the finger goes from 25 to 145 and so ends above it: where it came down
  // is what counts.
  EXPECT_LT(walked(banner / 2), 0.05f);
  // The same drag begun well above the banner does walk him, which shows that the stick was
  // working.
  EXPECT_GT(walked(banner + 300), 0.5f);
}

TEST_F(HudTest, TheThiefArrowPointsToHimFromWhatTheButtonsLeaveClear) {
  ThiefIndicator& indicator = *UIManager::Instance()->thiefIndicator;
  engine::Object& icon = indicator.icon->GetObject();
  const engine::Camera& camera = *engine::Camera::Main();
  const Vec2 screen = engine::Screen::Instance().Size();
  const ui::Box clear{engine::ClearArea::Instance().min * screen, engine::ClearArea::Instance().max * screen};
  const engine::Vec3 eye = engine::Flat(camera.GetObject().Position());
  // A ray through a point 3% in from the left edge at half height. Followed down to the ground in
  // the last case below, it gives a thief who is on the screen but under the left column, for whom
  // the arrow must still point left.
  const engine::Ray under = camera.ScreenRay(Vec2(0.03f, 0.5f) * screen);
  // Where he stands, and the way from the middle of the clear to the icon and from the icon to the arrow's tip.
  const std::pair<engine::Vec3, Vec2> cases[] = {
      {eye + engine::Vec3(0, 0, 200), {0, 1}},
      {eye + engine::Vec3(200, 0, 15), {1, 0}},
      {eye + engine::Vec3(-200, 0, 15), {-1, 0}},
      {eye + engine::Vec3(0, 0, -200), {0, -1}},
      {under.origin - under.direction * (under.origin.y / under.direction.y), {-1, 0}},
  };
  icon.SetActive(true);
  for (const auto& [thief, side] : cases) {
    indicator.PointAt(thief, 0.5f);
    const Vec2 at(indicator.icon->Position());
    // A positive product puts the icon in the half of the clear area that faces the thief.
    EXPECT_GT(glm::dot(at - clear.Centre(), side), 0) << thief.x << ", " << thief.z;
    // Both directions have length 1, so 0.7 allows the arrow to stray about 45 degrees from the
    // expected side.
    EXPECT_GT(glm::dot(engine::Normalized(Vec2(icon.Find("Pointer/Arrow")->Require<ui::Rect>().Position()) - at), side),
              0.7f);
    bool clearOfTheButtons = true;
    for (const ui::Rect* part : icon.GetAllInChildren<ui::Rect>()) {
      // Every corner of every part is tested, so the turned arrow counts as well as the icon, with
      // half a pixel to spare.
      for (const engine::Vec3& corner : part->Corners()) clearOfTheButtons &= clear.Grown(0.5f).Contains(Vec2(corner));
    }
    EXPECT_TRUE(clearOfTheButtons) << thief.x << ", " << thief.z;
  }
}

// The most buttons that can show together round the left-hand column, in the main store and in the festival's, on the
// tallest, the widest and two common shapes of screen, with and without the banner advert under them.
TEST_F(HudTest, TheLeftHandButtonsStayApartAndTappableHoweverManyShow) {
  // A tablet's banner, the taller: 90 points, on a screen 5.4 inches high.
  constexpr float kTabletBanner = 90.f / 160 / 5.4f;
  // The first crowd is the main store's and the second the festival's.
  const std::vector<std::string> crowds[] = {
      {"FestivalEntrance", "DailyTaskButton", "StorePassButton", "PassDiscountButton", "AllManagersButton",
       "SleeperButton", "ShopButton", "MapButton"},
      {"FestivalBackButton", "DailyTaskButton", "StorePassButton", "PassDiscountButton", "AllManagersButton",
       "RankButton", "SleeperButton", "ShopButton", "FestivalRebirthButton"},
  };
  const auto footprint = [](const std::string& name) { return Footprint(Hud(name)); };
  const engine::Screen phone = engine::Screen::Instance();
  for (const std::vector<std::string>& crowd : crowds) {
    for (const std::string name :
         {"FestivalEntrance", "FestivalBackButton", "RankButton", "MapButton", "FestivalRebirthButton"}) {
      // These buttons belong to one crowd or the other. Without this, the entrance shown for the
      // first crowd would still stand in the column of the second.
      Hud(name).SetActive(false);
    }
    // Twice: the discount's button hides itself as it first wakes.
    for (int twice = 0; twice < 2; ++twice) {
      for (const std::string& name : crowd) Hud(name).SetActive(true);
    }
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024), Vec2(600, 960)}) {
      engine::Screen::Instance().width = static_cast<int>(size.x);
      engine::Screen::Instance().height = static_cast<int>(size.y);
      for (const bool banner : {false, true}) {
        // The fraction is 90 / 160 / 5.4, about 0.104 of the height: 100 pixels on a screen 960
        // high.
        EventBus::Publish(CanvasScalerForBanner::BannerShowPayload{banner, size.y * kTabletBanner});
        const std::string where = fmt::format(" at {}x{}{}", size.x, size.y, banner ? " over a banner" : "");
        for (std::size_t i = 0; i < crowd.size(); ++i) {
          const ui::Box own = footprint(crowd[i]);
          // Within cuts the box to the screen, so an unchanged size means that nothing sticks out.
          EXPECT_TRUE(own.Within({{0, 0}, size}).Size() == own.Size()) << crowd[i] << where;
          EXPECT_TRUE(ui::FindTapTarget(crowd[i]).screenPoint) << crowd[i] << where;
          // Looking only at the buttons before this one compares each pair once.
          for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(own.Within(footprint(crowd[j])).IsEmpty()) << crowd[i] << " runs into " << crowd[j] << where;
          }
        }
      }
    }
    EventBus::Publish(CanvasScalerForBanner::BannerShowPayload{false, 0});
    // The screen is shared with whatever runs next, so the copy taken at the start goes back.
    engine::Screen::Instance() = phone;
  }
}

// The developer's frame rate is read where no button of the HUD stands, on any shape of screen.
TEST_F(HudTest, TheFrameRateStandsClearOfEveryButton) {
  // With everything unlocked, the buttons that progress brings are there to be run into.
  UnlockAllAndAnswerItsWindows();
  Run("console ShowFPS\nwait 0.1");
  const engine::Object& reading = *engine::Camera::Main()->GetObject().Find("FrameRate/Reading");
  const engine::Object& hud = UIManager::Instance()->GetObject();
  const engine::Screen phone = engine::Screen::Instance();
  for (const Vec2 size : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
    engine::Screen::Instance().width = static_cast<int>(size.x);
    engine::Screen::Instance().height = static_cast<int>(size.y);
    // The new size needs some frames to reach the reading and the HUD before they are measured.
    Run("wait 0.2");
    const auto corners = reading.Require<ui::Rect>().Corners();
    const ui::Box figure{Vec2(corners[0]), Vec2(corners[2])};
    EXPECT_EQ(figure.Within({{0, 0}, size}).Size(), figure.Size()) << size.x << "x" << size.y;
    for (const ui::Placement& place : ui::Survey(std::nullopt)) {
      const engine::Object& button = *place.object;
      // Survey covers the whole interface, so fully transparent elements, those that are no
      // buttons and those outside the HUD are passed over.
      if (place.context.alpha <= 0 || !button.Get<ui::Button>() || !button.IsUnder(hud)) continue;
      EXPECT_TRUE(figure.Within(Footprint(button)).IsEmpty())
          << button.Path() << " at " << size.x << "x" << size.y << " stands over the frame rate";
    }
  }
  engine::Screen::Instance() = phone;
}

// A window that leaves the left-hand column in sight but hides the pass button, as a shelf's look choice does, leaves
// the button's place empty: the buttons under it stay where they stood, and it comes back to that place. Before the
// player has earned it, the column closes up without it.
TEST_F(HudTest, ThePassButtonKeepsItsPlaceInTheColumnWhileAShelfsLookChoiceHidesIt) {
  EXPECT_FALSE(Hud("StorePassButton").IsActive());
  Run("console AddStar 30\nwait 3");
  AnswerTheWindows();
  ASSERT_TRUE(Data().GlobalData.isStorePassButtonActive);
  // The rows before the shelf's upgrade first, with the level-ups that their stars bring.
  Run("console UnlockUntil 1 30 Cashier_1\nwait 2");
  AnswerTheWindows();
  Run("console UnlockUntil 3 1 Shelf_Seed_1\nwait 2");
  // Answering stops at the look choice and leaves it open, since the test needs the HUD as it is
  // behind that window.
  ASSERT_THAT(AnswerTheWindows(kQuietSeconds, "ChoseUpgradeCanvas"), Contains("ChoseUpgradeCanvas"));
  engine::Object& under = Hud("AllManagersButton");
  under.SetActive(true);
  Run("wait 0.1");
  // The pass button is hidden now, but its rectangle still holds its place in the column, and that
  // place is what the later measurements are compared with.
  const ui::Box pass = Footprint(Hud("StorePassButton")), below = Footprint(under);
  // Seeing the tasks' label proves that the column itself shows; otherwise the missing "Pass"
  // would say nothing about the button.
  ASSERT_THAT(ui::VisibleTexts(), Contains("Tasks")) << "the column is out of sight";
  EXPECT_THAT(ui::VisibleTexts(), Not(Contains("Pass")));

  Run("tap Normal");
  AnswerTheWindows();
  ASSERT_TRUE(ui::FindTapTarget("StorePassButton").screenPoint);
  // Switched on again in case the HUD has put it away while the windows were answered.
  under.SetActive(true);
  Run("wait 0.1");
  EXPECT_NEAR(Footprint(Hud("StorePassButton")).min.y, pass.min.y, 0.5f);
  EXPECT_NEAR(Footprint(under).min.y, below.min.y, 0.5f) << "the button under the pass moved as the choice went";
}

TEST_F(HudTest, TheSleeperButtonTakesTheCameraToTheGuest) {
  Run("console UnlockUntil 1 210 Vip_Table_1\nconsole AddVIPCustomerRate");
  const auto sleeper = [] { return CustomerAssignerManagerController::Instance()->GetEarliestSleepingCustomer(); };
  EXPECT_FALSE(Hud("SleeperButton").IsActive());
  // At least 8 rounds and at most 60, of 5 seconds each: between 40 seconds and 5 minutes of play,
  // ending once a guest sleeps.
  for (int tries = 0; tries < 60 && (tries < 8 || !sleeper()); ++tries) {
    Run("console FillAllShelfs\nconsole ClearAllGarbage\nwait 5");
    // A window left open would cover the button that is tapped below.
    PopPanelManager::Instance()->CloseAll();
  }
  ASSERT_TRUE(sleeper());
  Run("wait 1.1");
  EXPECT_THAT(ui::TappableNames(), IsSupersetOf({"SleeperButton", "DailyTaskButton", "StorePassButton"}));
  Run("tap SleeperButton\nwait 1.5");
  EXPECT_TRUE(IsCentredOnScreen(sleeper()->GetObject().Position()));
}

TEST_F(HudTest, TheMapButtonUnveilsAnOpenNextStoreOnce) {
  EXPECT_FALSE(Hud("MapButton").IsActive());
  // The trigger is saved as well as published, so it still holds after the restart, and the map
  // button comes with it.
  TutorialCommonTrigger::PublishAndSave("GoToOtherScene");
  Run("restart\nwait 6\ntap MapButton\nwait 10");
  EXPECT_TRUE(ChoseScenceManager::Instance()->IsOpen());
  // With the next store still locked, the button opens the map and travels nowhere.
  EXPECT_TRUE(Data().IsSceneLocked(1));

  Data().SetSceneLocked(1, false);
  // Now that store 1 is open, the same tap carries the player there.
  Run("key escape\nwait 2\ntap MapButton\nwait 10");
  EXPECT_EQ(Reading("store"), 1);
  AnswerTheWindows();
  // Back in store 0 with store 1 already unveiled, the button must leave him where he is.
  Run("console GoToShop 0\nwait 6\ntap MapButton\nwait 10");
  EXPECT_EQ(Reading("store"), 0);
}

TEST_F(HudTest, AFestivalStoreHasNoMapButtonAndOffersItsRebirthAtTheThreshold) {
  // The trigger that brings the map button elsewhere is set first, so its absence below is the
  // festival's doing.
  TutorialCommonTrigger::PublishAndSave("GoToOtherScene");
  Run("console ActivityIsRunning start\nwait 1");
  OnSwitchSceneLoad::SwitchTo(ConfigManager::LevelMapperConfigDatabase().GetConfigByOrderID(LevelMode::Activity, 0));
  Run("wait 6");
  EXPECT_FALSE(Hud("MapButton").IsActive());
  EXPECT_FALSE(Hud("FestivalRebirthButton").IsActive());

  const StoreLevelConfigDatabase& levels = ConfigManager::StoreLevelConfigDatabase();
  // The thresholds are levels, not stars, so the first is turned into the stars that reach it.
  Data().CurrentStoreDataGlobal().Star = levels.GetLevelRequiredStar(levels.StoreRebrithThresholds.at(0));
  Run("wait 1.1");
  EXPECT_THAT(ui::TappableNames(), Contains("FestivalRebirthButton"));
  // The stars stay the same; the higher rebirth level alone withdraws the offer.
  Data().CurrentStoreDataGlobal().RebirthLevel = 2;
  Run("wait 1.1");
  EXPECT_FALSE(Hud("FestivalRebirthButton").IsActive());
}

using WeakDeviceTest = BootTest;

TEST_F(WeakDeviceTest, NothingFliesAndEachCallbackRunsHalfASecondLater) {
  // A fragment of the settings' JSON, hence the comma at its end. It has to be in place before
  // Launch.
  settings = R"("device": {"systemMemoryMb": 2048},)";
  Launch();
  const std::string store = "scenes/Store0.json";
  // The shipped store is put in under its own path before play goes on. A file that cannot be read
  // throws at value().
  engine::Content::Instance().Put(store,
                                  platform::local::ReadFile(engine::Content::ShippedFolder() + "/" + store).value());
  Play(1);
  int landings = 0;
  const TinyAttractionPayload reward({}, TinyAttractionType::Money, 20, [&] { ++landings; });
  EventBus::Publish(reward);
  // The same reward sent twice must call back twice, with neither swallowed by the other.
  EventBus::Publish(reward);
  Play(0.4);
  EXPECT_EQ(landings, 0);
  // That makes 0.6 seconds in all, so both callbacks ran between 0.4 and 0.6 seconds after the
  // rewards.
  Play(0.2);
  EXPECT_EQ(landings, 2);
}

TEST(ThiefIndicatorTest, ARayLeavesTheRectangleByTheEdgeItMeetsFirst) {
  // From the middle at 50, 100, the direction 1, 0.5 meets the right edge after 50 steps and the
  // top only after 200, so it leaves at 100, 125. The direction 0.5, 1 meets both after 100 steps,
  // at the corner. No direction at all gives 0, 0.
  const std::pair<Vec2, Vec2> cases[] = {
      {{-1, 0}, {0, 100}}, {{1, 0.5f}, {100, 125}}, {{0.25f, -1}, {75, 0}},
      {{0, 1}, {50, 200}}, {{0.5f, 1}, {100, 200}}, {{0, 0}, {0, 0}},
  };
  for (const auto& [direction, exit] : cases) {
    EXPECT_EQ(ThiefIndicator::FindIntersection({{0, 0}, {100, 200}}, {50, 100}, direction), exit);
  }
}

}  // namespace
}  // namespace Tolvane
