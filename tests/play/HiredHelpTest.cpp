#include "engine/core/World.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/staff/CleanBot.h"
#include "game/store/staff/CleanBotStation.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

class HiredHelpTest : public PlayTest {
 protected:
  HiredHelpTest() { Run("console UnlockAll\nwait 2\ntap Claim\nwait 2"); }

  static bool SecurityCircleShows() {
    for (auto* spot : engine::World::Instance().FindAll<Brimwork::Interactables::CircleAdBufferPoint>()) {
      if (spot->IsShown() && spot->Kind() == BoostRewardType::Security) return true;
    }
    return false;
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
  for (int popups = 0; popups < 10 && CloseTopPopup(); ++popups) Run("wait 0.5");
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
  for (int popups = 0; popups < 10 && CloseTopPopup(); ++popups) Run("wait 0.5");
  stepOn();
  EXPECT_FALSE(Shows("Lounge Clean Bot"));
}

}  // namespace
}  // namespace Tolvane
