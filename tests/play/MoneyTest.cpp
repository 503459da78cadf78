#include <iostream>

#include "PlayTest.h"
#include "drive/Bench.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {
namespace {

class MoneyTest : public PlayTest {
 protected:
  static engine::Object& Player() { return *InstanceManager::Instance()->Player; }
  static MoneySpawner& FirstMoney() {
    return *engine::World::Instance().FindFirst<Brimwork::Processors::Spawners::FirstMoneySpawner>(
        engine::Inactive::Include);
  }

  static int ShownOnFloor() {
    int total = 0;
    for (const MoneySpawner* pile : engine::World::Instance().FindAll<MoneySpawner>()) total += pile->GetTotalValue();
    return total;
  }

  static int PaidIntoPads() {
    int total = 0;
    for (const UnlockConfig& row : ConfigManager::UnlockConfigDB().UnlockConfigs) {
      total += PersistenceData::Instance().GetUnlockerHasSpendMoney(row);
    }
    return total;
  }
};

// Nobody serves a guest here, so the first money is all that is ever earned.
TEST_F(MoneyTest, NoMixOfCollectingPayingAndQuittingMakesOrLosesAny) {
  const double earned = Reading("floor_money");
  engine::Random dice(7);
  for (int turn = 0; turn < 60 && Reading("rows_done") < 3; ++turn) {
    const auto pads = InstanceManager::Instance()->unlockManager->ShowingUnlockers();
    const engine::Object& goal = dice.Value() < 0.3f ? FirstMoney().GetObject() : dice.Pick(pads)->GetObject();
    const engine::Vec3 spot = engine::Flat(goal.Position());
    Player().SetPosition(spot - engine::kRight * 0.8f);
    rig.Wait(0.05);
    Player().SetPosition(spot);
    rig.Wait(dice.Range(0.05f, 1.4f) * dice.Value());
    if (const float way = dice.Value(); way < 0.4f) Run(way < 0.25f ? "restart" : "crash");

    ASSERT_EQ(ShownOnFloor(), Reading("floor_money")) << "turn " << turn;
    ASSERT_EQ(Reading("money") + Reading("floor_money") + PaidIntoPads(), earned) << "turn " << turn;
  }
  EXPECT_GT(Reading("rows_done"), 0);
}

TEST_F(MoneyTest, AThousandNotesCostAHandfulOfDrawCalls) {
  const auto drawCalls = [this] { return drive::Bench(rig, 3, true).At("draw_calls").AsNumber(); };
  Run("wait 2");
  const double before = drawCalls();
  MoneySpawner& pile = FirstMoney();
  pile.SpawnMoneyByCustomer(Player().Position(), 5000, 1000 - pile.GetProductCount());
  EXPECT_LE(drawCalls(), before + 4) << "in the air";
  Run("wait 2");
  const double atRest = drawCalls();
  EXPECT_LE(atRest, before + 4);
  std::cout << "draw calls: " << before << " before, " << atRest << " with 1000 notes\n";

  Player().SetPosition(pile.GetObject().Position());
  std::cout << "collecting 1000 notes: " << drive::Bench(rig, 1020, false).Dump() << "\n";
  EXPECT_EQ(pile.GetProductCount(), 0);
}

}  // namespace
}  // namespace Tolvane
