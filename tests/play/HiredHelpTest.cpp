#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Placement.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/PackPanelCanvas.h"
#include "game/shop/ShopItemManager.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/staff/AreaManagerStaff.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"
#include "game/store/staff/CleanBot.h"
#include "game/store/staff/CleanBotStation.h"
#include "game/store/staff/ShelfEmployee.h"
#include "game/util/TriggerHandler.h"
#include "play/PlayTest.h"
#include "play/ShippedStores.h"

namespace Tolvane {
namespace {

class HiredHelpTest : public PlayTest {
 protected:
  explicit HiredHelpTest(engine::Screen screen = {}) : PlayTest(screen) { UnlockAllAndAnswerItsWindows(); }

  static bool SecurityCircleShows() {
    for (auto* spot : engine::World::Instance().FindAll<Brimwork::Interactables::CircleAdBufferPoint>()) {
      if (spot->IsShown() && spot->Kind() == BoostRewardType::Security) return true;
    }
    return false;
  }

  // The lounge's dock for sale, with its bubble, the point that the bubble's tail is over and the bot's place that it
  // speaks for, the player beside it so that the camera stands still while the test moves the dock, and no boost
  // circle to come up meanwhile and draw the camera aside. The dock stands from the visit after its lounge opens.
  struct Dock {
    engine::Object& dock;
    const engine::Object& sign;
    const engine::Object& over;
    const engine::Object& spot;
  };
  Dock DockBesideThePlayer() {
    Run("console Save\nrestart 1\nwait 5");
    AnswerTheWindows(0);
    auto* station = engine::World::Instance().FindFirst<CleanBotStation>();
    if (!station || !station->IsUnlocked()) throw std::runtime_error("no clean bot dock stands");
    engine::Object& dock = station->GetObject();
    for (auto* spot : engine::World::Instance().FindAll<Brimwork::Interactables::CircleAdBufferPoint>()) {
      spot->GetObject().SetActive(false);
    }
    Player().SetPosition(engine::Vec3(0, 0, 20));
    Run("wait 2");
    return {dock, *dock.Find("Dock/ForSale/Sign"), *dock.Find("Dock/ForSale"), *dock.Find("Dock")};
  }
};

// What the shop would grant, written the way it keeps it, comes back to work after a restart and after a crash.
TEST_F(HiredHelpTest, ABoughtGuardBotAndManagerWorkAgainAfterARestartAndACrash) {
  Run("wait 3");
  EXPECT_TRUE(SecurityCircleShows());
  auto& shop = Data().CurrentStoreDataGlobal().SceneShopSaveData;
  shop.hasPurchasePatrol = true;
  shop.CleanBotData["CleanBot_0_1"] = true;
  shop.AreaManagerData["Area_0_Counter"] = 1;
  Run("console Save\nwait 2");
  EXPECT_FALSE(SecurityCircleShows());
  for (const char* interruption : {"restart", "crash"}) {
    Run(std::string(interruption) + " 60\nwait 5");
    EXPECT_EQ(Reading("hired"), 3) << interruption;
    EXPECT_FALSE(SecurityCircleShows()) << interruption;
    const auto* bot = engine::World::Instance().FindFirst<Brimwork::Workers::CleanBot>();
    ASSERT_TRUE(bot);
    EXPECT_TRUE(bot->GetObject().IsActive());
  }
}

// Stepping onto a bot's dock offers the bot in the pack popup, drawn over the store; bought, the dock offers nothing.
TEST_F(HiredHelpTest, TheDockOffersItsBotUntilItIsBought) {
  Data().CurrentStoreDataGlobal().IsAreaManagerShow = true;
  // A dock stands from the visit after its lounge opens.
  Run("console Save\nrestart 1\nwait 5");
  AnswerTheWindows();
  const auto* station = engine::World::Instance().FindFirst<CleanBotStation>();
  ASSERT_TRUE(station);
  const engine::Vec3 zone = station->GetObject().Find("Zone")->Position();
  const auto stepOn = [&] {
    Player().SetPosition(zone + engine::Vec3(0, 0, -2.5f));
    Run("wait 1");
    Player().SetPosition(zone);
    Run("wait 1");
  };
  stepOn();
  EXPECT_TRUE(Shows("Lounge Clean Bot"));
  EXPECT_TRUE(ui::FindTapTarget("Buy").screenPoint);
  Run("tap NotNow\nwait 1");
  EXPECT_EQ(Reading("popups"), 0);
  Data().CurrentStoreDataGlobal().SceneShopSaveData.CleanBotData[station->id] = true;
  Run("console Save\nrestart 1\nwait 5");
  AnswerTheWindows();
  stepOn();
  EXPECT_FALSE(Shows("Lounge Clean Bot"));
}

// A manager's stand offers him once while the player stands on it: the guests and staff who cross it meanwhile bring
// the offer that he turned down no closer to coming again, which stepping off and back on does.
TEST_F(HiredHelpTest, AManagersStandOffersHimOnceWhileThePlayerStandsOnItWhoeverPasses) {
  AnswerTheWindows();
  const AreaManagerStaff* stand = nullptr;
  for (const AreaManagerStaff* each : engine::World::Instance().FindAll<AreaManagerStaff>()) {
    if (each->TriggerArea && each->TriggerArea->GetObject().IsActive()) stand = each;
  }
  ASSERT_TRUE(stand);
  const engine::Vec3 pad = engine::Flat(stand->TriggerArea->GetObject().Position());
  auto* passer = engine::World::Instance().FindFirst<Brimwork::Workers::ShelfEmployee>();
  ASSERT_TRUE(passer);
  Player().SetPosition(pad);
  EXPECT_THAT(AnswerTheWindows(), testing::ElementsAre("AreaManagerPopup"));

  const engine::Vec3 away = passer->GetObject().Position();
  for (int crossings = 0; crossings < 3; ++crossings) {
    passer->GetObject().SetPosition(pad + engine::kRight * 0.3f);
    Run("wait 0.5");
    passer->GetObject().SetPosition(away);
    Run("wait 0.5");
  }
  EXPECT_THAT(AnswerTheWindows(), testing::IsEmpty());

  Player().SetPosition(pad + engine::kForward * 6.0f);
  Run("wait 0.5");
  Player().SetPosition(pad);
  EXPECT_THAT(AnswerTheWindows(), testing::ElementsAre("AreaManagerPopup"));
}

// The dock's bubble on a phone, a tall phone and a tablet.
class DockBubbleTest : public HiredHelpTest, public testing::WithParamInterface<engine::Screen> {
 protected:
  DockBubbleTest() : HiredHelpTest(GetParam()) {}
};

// The dock's bubble is wider than the clear between the HUD's side columns is narrow. With the dock near either side,
// or under a column up to the screen's edge, the bubble slides in to be read whole, and while it can its tail stays
// over the dock. With the dock off the screen, it is off the screen too, not left under the buttons.
TEST_P(DockBubbleTest, NearTheScreensSideItIsReadWholeClearOfTheButtons) {
  const auto [dock, sign, over, spot] = DockBesideThePlayer();
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec3 home = dock.Position();
  const engine::Vec3 right = camera.GetObject().Rotation() * engine::Vec3(1, 0, 0);
  const float width = engine::Screen::Instance().Size().x;
  const engine::ClearArea& clear = engine::ClearArea::Instance();
  ASSERT_LT(clear.max.x, 0.9f);
  // Where the bubble's spot is seen, as a fraction of the screen's width, and whether the tail can still reach over it.
  // The bot's own place at the screen's very edges, under a column, goes with the bubble's far out.
  const std::tuple<float, bool, const engine::Object*> cases[] = {{0.75f, true, &over},  {0.25f, true, &over},
                                                                  {0.85f, false, &over}, {0.15f, false, &over},
                                                                  {0.98f, false, &spot}, {0.02f, false, &spot}};
  for (const auto& [at, reaches, placed] : cases) {
    SCOPED_TRACE(at);
    BringOnScreenTo(dock, home, right, *placed, at, 0, 12);
    Run("wait 0.02");
    const ui::Placement place = ui::PlacementOf(sign);
    const float left = place.ScreenPoint({0, 0}).x, end = place.ScreenPoint({1, 0}).x;
    EXPECT_GE(left, clear.min.x * width);
    EXPECT_LE(end, clear.max.x * width);
    const float tail = ui::PlacementOf(*sign.Find("Tail")).ScreenPoint({0.5f, 0.5f}).x;
    if (reaches) EXPECT_NEAR(tail, camera.WorldToScreen(over.Position()).x, 0.01f * width);
    EXPECT_GT(tail, left);
    EXPECT_LT(tail, end);
  }
  // Far enough to take the bot's place off the widest screen; and off means no more than a hair of a pixel on it.
  for (const float at : {1.02f, -0.02f}) {
    SCOPED_TRACE(at);
    BringOnScreenTo(dock, home, right, spot, at, 0, 24);
    ASSERT_EQ(camera.WorldToScreen(spot.Position()).x < 0, at < 0);
    Run("wait 0.02");
    const ui::Placement place = ui::PlacementOf(sign);
    EXPECT_TRUE(place.ScreenPoint({0, 0}).x >= width - 0.01f || place.ScreenPoint({1, 0}).x <= 0.01f);
  }
}

// Near the top of the screen the dock's bubble would run up under the money bar: while the bot's place is on screen,
// even with the bubble over the screen's top, it comes down below the bar, and below whatever else covers the world
// along the top, to be read whole. With the bot's place off the screen, it stays off with it.
TEST_P(DockBubbleTest, NearTheScreensTopItIsReadWholeBelowTheBar) {
  const auto [dock, sign, over, spot] = DockBesideThePlayer();
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec3 facing = camera.GetObject().Rotation() * engine::Vec3(0, 0, 1);
  const engine::Vec3 away = glm::normalize(engine::Vec3(facing.x, 0, facing.z));
  const engine::Vec3 right = camera.GetObject().Rotation() * engine::Vec3(1, 0, 0);
  // Across the middle of the screen, level with the player.
  BringOnScreenTo(dock, dock.Position(), right, spot, 0.5f, 0, 12);
  const engine::Vec3 home = dock.Position() - away * glm::dot(dock.Position() - Player().Position(), away);
  const float height = engine::Screen::Instance().Size().y;
  const engine::ClearArea& clear = engine::ClearArea::Instance();
  // Where the bubble's middle would be seen, as a fraction of the screen's height.
  for (const float at : {0.97f, 0.92f, 1.03f, 1.3f}) {
    SCOPED_TRACE(at);
    BringOnScreenTo(dock, home, away, over, at, 1, 30);
    Run("wait 0.02");
    const ui::Placement place = ui::PlacementOf(sign);
    const float bottom = place.ScreenPoint({0.5f, 0}).y, top = place.ScreenPoint({0.5f, 1}).y;
    if (camera.WorldToScreen(spot.Position()).y > height) {
      EXPECT_GE(bottom + 0.5f, height);
    } else {
      EXPECT_LE(top, clear.max.y * height + 0.5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, DockBubbleTest,
                         testing::Values(engine::Screen{540, 960}, engine::Screen{450, 1050},
                                         engine::Screen{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// A guard bought before his hut stands joins the store quietly; the camera has nobody to show yet.
using EarlyGuardTest = PlayTest;

TEST_F(EarlyGuardTest, AGuardBoughtBeforeHisHutStandsLogsNoError) {
  ShopItemManager& shop = *ShopItemManager::Instance();
  shop.Purchase(*shop.GetShopItemByID("patrol_1"), {}, true);
  Run("wait 3");
  AnswerTheWindows();
  EXPECT_TRUE(Data().CurrentStoreDataGlobal().SceneShopSaveData.hasPurchasePatrol);
  EXPECT_EQ(Reading("errors"), 0);
}

// The winter market's managers are levelled up with diamonds. A wallet short of the price goes to the shop's
// diamonds, and the same window comes back when the shop closes.
class FestivalManagerTest : public PlayTest {
 protected:
  FestivalManagerTest() {
    Run(GoToShopSteps(3) + "\nwait 5");
    Data().CurrentStoreDataGlobal().IsAreaManagerShow = true;
    Run("console UnlockAll\nwait 2\nservice store succeed");
    AnswerTheWindows();
  }

  static int Level() { return Data().CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData["Winter_Counters"]; }
  static bool WindowShows() { return AreaManagerStaffCanvas::Instance()->IsShowing(); }
  void Offer() {
    PackPanelCanvas::Find()->OpenAreaManagerStaffPanel("Winter_Counters");
    Run("wait 0.5");
  }
};

TEST_F(FestivalManagerTest, DiamondsShortOfTheLevelLeadToTheShopAndBack) {
  Data().AddDiamond(20 - Data().GetDiamond(), "test");
  Offer();
  Run("expect-text 30\ntap DiamondBuy\nwait 1");
  EXPECT_FALSE(WindowShows());
  EXPECT_EQ(Reading("shop"), 1);
  EXPECT_EQ(Reading("diamonds"), 20);
  Run("buy gem_20\nwait 3");
  for (int popups = 0; popups < 5 && Reading("shop") > 0; ++popups) Run("key escape\nwait 1");
  EXPECT_TRUE(WindowShows());
  Run("tap DiamondBuy\nwait 2");
  EXPECT_EQ(Reading("diamonds"), 10);
  EXPECT_EQ(Level(), 1);
}

TEST_F(FestivalManagerTest, AManagerAtTheTopLevelTakesNoDiamonds) {
  Data().AddDiamond(200 - Data().GetDiamond(), "test");
  Data().CurrentStoreDataGlobal().SceneShopSaveData.AreaManagerData["Winter_Counters"] = 2;
  Offer();
  Run("expect-text 90\ntap DiamondBuy\nwait 2");
  EXPECT_EQ(Reading("diamonds"), 110);
  EXPECT_EQ(Level(), 3);
  Offer();
  Run("tap DiamondBuy\nwait 2");
  EXPECT_EQ(Reading("diamonds"), 110);
  EXPECT_EQ(Level(), 3);
}

}  // namespace
}  // namespace Tolvane
