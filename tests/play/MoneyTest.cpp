/*
 * Checks that money only moves between the player's balance, the piles on the floor and the pads,
 * and that sales alone add to it. Random turns of collecting, paying and restarting each end by
 * comparing Accounted() with a total known beforehand. Where guests buy, time passes through Play,
 * which adds what they pay to `sold`. The last test instead holds a large pile to a limit of draw
 * calls.
 */
#include <iostream>
#include <map>

#include "PlayTest.h"
#include "drive/Bench.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/customers/Customer.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"

namespace Tolvane {
namespace {

class MoneyTest : public PlayTest {
 protected:
  static MoneySpawner& FirstMoney() {
    return *engine::World::Instance().FindFirst<Brimwork::Processors::Spawners::FirstMoneySpawner>(
        engine::Inactive::Include);
  }

  static int ShownOnFloor() {
    int total = 0;
    for (const MoneySpawner* pile : engine::World::Instance().FindAll<MoneySpawner>()) total += pile->GetTotalValue();
    return total;
  }

  // Goes through every row of the config, not just the pads now showing, so money put into a pad
  // that has since opened still counts.
  static int PaidIntoPads() {
    int total = 0;
    for (const UnlockConfig& row : ConfigManager::UnlockConfigDB().UnlockConfigs) {
      total += Data().GetUnlockerHasSpendMoney(row);
    }
    return total;
  }

  double Accounted() const { return Reading("money") + Reading("floor_money") + PaidIntoPads(); }

  // Comes in from the side and stops in the middle, as a pad expects.
  void StepOnto(const engine::Object& goal) {
    const engine::Vec3 spot = engine::Flat(goal.Position());
    // The short stop 0.8 to the side lets the game see the player outside before he is on the
    // goal.
    Player().SetPosition(spot - engine::kRight * 0.8f);
    Play(0.05);
    Player().SetPosition(spot);
  }

  // Keeps the books from the guests' side: each owes the price of what it carried until it has checked out.
  void Play(double seconds) {
    // A part of a frame counts as a whole one: 2.5 frames' worth of seconds plays 3, and 0 seconds
    // plays none.
    for (int frame = 0; frame < seconds / drive::Rig::kFrame; ++frame) {
      rig.Frame();
      for (const Customer* guest : engine::World::Instance().FindAll<Customer>()) {
        int& bill = bills[guest->GetObject().Id()];
        if (guest->IsFinishCounter()) {
          // Emptying the bill as it is added keeps a guest who stays checked out over many frames
          // from being counted twice.
          sold += std::exchange(bill, 0);
          continue;
        }
        int carried = 0;
        for (const auto& good : guest->GetObject().Require<InventoryManager>().GetPickables()) {
          carried += good->SellValue();
        }
        // The highest value stands, as goods leave the guest's hands before it has checked out: 30
        // carried, then 10, still owes 30.
        bill = std::max(bill, carried);
      }
    }
  }

  std::map<int, int> bills;
  int sold = 0;
};

// Nobody serves a guest here, so the first money is all that is ever earned.
TEST_F(MoneyTest, NoMixOfCollectingPayingAndQuittingMakesOrLosesAny) {
  const double earned = Reading("floor_money");
  engine::Random dice(7);
  for (int turn = 0; turn < 60 && Reading("rows_done") < 3; ++turn) {
    const auto pads = Store().unlockManager->ShowingUnlockers();
    StepOnto(dice.Value() < 0.3f ? FirstMoney().GetObject() : dice.Pick(pads)->GetObject());
    // The product of two draws favours short stays, so many turns end in the middle of collecting
    // or paying.
    rig.Wait(dice.Range(0.05f, 1.4f) * dice.Value());
    // Below 0.25 the turn ends in a restart, from there to 0.4 in a crash, and otherwise the game
    // runs on.
    if (const float way = dice.Value(); way < 0.4f) Run(way < 0.25f ? "restart" : "crash");

    ASSERT_EQ(ShownOnFloor(), Reading("floor_money")) << "turn " << turn;
    ASSERT_EQ(Accounted(), earned) << "turn " << turn;
  }
  EXPECT_GT(Reading("rows_done"), 0);
}

TEST_F(MoneyTest, WhatGuestsPayIsAllKeptAlsoOnAPileThatIsFull) {
  const auto store = [] { return InstanceManager::Instance(); };
  while (store()->activeCounters.empty() || !store()->activeCounters[0]->IsCashierEnabled()) {
    Run("console UnlockNext\nwait 3\nrestart");
  }
  // With every star already earned, no new level adds a reward.
  Run("console AddStar 10000\nrestart");
  const double opening = Accounted();
  const int paidBefore = PaidIntoPads();
  engine::Random dice(11);
  for (int turn = 0; turn < 80 && sold < 200; ++turn) {
    // Looked up and limited again each turn, since a restart in the turn before builds the store
    // anew.
    MoneySpawner& pile = *store()->activeCounters[0]->MoneySpawner;
    pile.MaxModelNum = 6;
    for (Shelf* shelf : store()->activeShelves) shelf->GetPickableStockpiler().Fill();
    Play(dice.Range(0.0f, 15.0f));
    const auto pads = store()->unlockManager->ShowingUnlockers();
    StepOnto(dice.Value() < 0.5f ? pile.GetObject() : dice.Pick(pads)->GetObject());
    Play(dice.Value());
    if (dice.Value() < 0.2f) {
      Run("restart");
      // Bills go by object id, so those from before the restart must not pass to new guests;
      // `sold` stays, being already paid.
      bills.clear();
    }

    ASSERT_EQ(ShownOnFloor(), Reading("floor_money")) << "turn " << turn;
    ASSERT_EQ(Accounted(), opening + sold) << "turn " << turn;
  }
  // The loop also ends after 80 turns, so this shows that enough was sold for the sums to mean
  // something.
  EXPECT_GE(sold, 200);
  EXPECT_GT(PaidIntoPads(), paidBefore);
}

TEST_F(MoneyTest, AThousandNotesCostAHandfulOfDrawCalls) {
  const auto drawCalls = [this] { return drive::Bench(rig, 3, true).At("draw_calls").AsNumber(); };
  Run("wait 2");
  const double before = drawCalls();
  MoneySpawner& pile = FirstMoney();
  // Tops the pile up to 1000 notes, counting those already on it.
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
