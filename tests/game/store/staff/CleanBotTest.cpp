/*
 * Takes a cleaning robot from purchase to its trip home: it idles until its id is marked as bought
 * in the save, then collects garbage, throws it away and returns to its dock. The fixture gives
 * the robot its table and opens a store with one station, and its static helpers look objects up
 * in the running scene. Time passes through Play, Step and PlayUntil, so each check depends on the
 * calls before it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/shop/ShopItem.h"
#include "game/store/facilities/Couch.h"
#include "game/store/staff/CleanBot.h"
#include "support/StaffTest.h"

namespace Tolvane::Brimwork::Workers {
namespace {

using State = CleanBot::CleanBotState;

class CleanBotTest : public StaffTest {
 protected:
  CleanBotTest() {
    GiveWork("CleanBot_2", "Vip_Table_1");
    OpenStore(R"("children": [{"name": "Dock", "at": [4, 0, -2],
      "CleanBotStation": {"index": 1, "id": "Bot_2", "BinPoint": [10, 0, -0.2]},
      "children": [{"template": "staff/clean_bot"}]}])");
  }

  static CleanBot& Bot() { return At<CleanBot>("#CleanBot"); }
  static GarbageSpawner& Spot(int seat) { return *At<Couch>("#Vip_Table_1").GarbageSpawners.at(seat); }
  static void Buy() { Data().CurrentStoreDataGlobal().SceneShopSaveData.CleanBotData["Bot_2"] = true; }
  // The hum and the wheels.
  static std::pair<bool, bool> Heard() {
    return {!At<engine::AudioSource>("#CleanBot/Hum").mute, !At<engine::AudioSource>("#CleanBot/Wheels").mute};
  }
  bool PlayUntilState(State state) {
    return PlayUntil([&] { return Bot().State() == state; });
  }
};

TEST_F(CleanBotTest, RestsUntilBoughtThenClearsEvenReservedSeatsAndGoesHome) {
  for (const int seat : {0, 2}) Spot(seat).SpawnGarbage(false);
  // A seat already claimed by a cleaner does not put the robot off: seat 0 is cleared as well as
  // seat 2.
  Spot(0).IsCleanerCollecting = true;
  Play(2);
  EXPECT_EQ(Bot().State(), State::Idle);

  Buy();
  Step();
  EXPECT_EQ(Bot().State(), State::Collect);
  ASSERT_TRUE(PlayUntilState(State::Idle));
  EXPECT_FALSE(Spot(0).HasProduct() || Spot(2).HasProduct());
  EXPECT_TRUE(At<InventoryManager>("#CleanBot").IsEmpty());
  Play(6);
  EXPECT_LT(engine::Distance(Bot().GetObject().Position(), {4, 0, -2}), 0.5f);
}

TEST_F(CleanBotTest, HumsAwayFromHomeAndRollsOnlyOnTheWayToWork) {
  EXPECT_EQ(Heard(), std::pair(false, false));
  Buy();
  Spot(0).SpawnGarbage(false);
  Play(1);
  EXPECT_EQ(Heard(), std::pair(true, true));
  ASSERT_TRUE(PlayUntilState(State::Wait));
  Step();
  EXPECT_EQ(Heard(), std::pair(true, false));
  // The sound is switched off while the robot stands at the seat, so by Throw the hum is mute
  // although the robot is still out.
  Data().GlobalData.IsSoundOn = false;
  ASSERT_TRUE(PlayUntilState(State::Throw));
  Step();
  EXPECT_EQ(Heard(), std::pair(false, false));
}

TEST_F(CleanBotTest, CelebratesItsOwnPurchaseOnceTheCameraArrives) {
  const auto celebrates = [] { return At<engine::ParticleEmitter>("#CleanBot/HireEffect").IsPlaying(); };
  ShopItem bundle;
  for (const std::string id : {"Bot_1", "Bot_2"}) {
    bundle.originalContents.push_back({ShopItemContentType::cleanBot, 0, id});
    // The contents add up: the first event names Bot_1 alone, the second both ids. Bot_1 must come
    // first, or the effect could still be playing when none is expected.
    InstanceManager::Instance()->OnPurchaseSuccessWithShopItem.Emit(bundle);
    EXPECT_EQ(PlayUntil(celebrates, 5), id == "Bot_2");
  }
}

}  // namespace
}  // namespace Tolvane::Brimwork::Workers
