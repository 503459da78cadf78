#include "engine/core/World.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/shop/circles/CircleAdBufferPoint.h"
#include "game/store/staff/CleanBot.h"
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

}  // namespace
}  // namespace Tolvane
