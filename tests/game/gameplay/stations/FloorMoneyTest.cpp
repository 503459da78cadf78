/*
 * Follows money from a customer's payment to notes on the floor, to the saved record and into the
 * wallet. A pile keeps its value under an ID, here Counter_1, so tests can restart and lay the
 * same pile out again from the save. The checks compare three sums that must agree: the worth of
 * the notes, the record and the wallet.
 */
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

using Brimwork::Processors::Spawners::SplitMoney;

class FloorMoneyTest : public GameplayTest {
 protected:
  // The order matters: the note limit must stand before any note is laid, and Init sets the ID
  // under which SpawnMoneyFromSaveData finds the record. Recorded reads the same key.
  MoneySpawner& EnterWithPile(int maxNotes = 1000) {
    EnterFloor(R"({"template": "gameplay/money_pile"})");
    auto& pile = At<MoneySpawner>("MoneyPile");
    pile.MaxModelNum = maxNotes;
    pile.Init("Counter_1");
    pile.SpawnMoneyFromSaveData();
    return pile;
  }
  static int Recorded() { return Data().GetPickableMoney("Counter_1"); }
};

// The remainder goes to the first shares, so 100 in 3 gives 34, 33, 33. Asking for 9 shares of 3
// gives three ones, since no note may be worth nothing.
TEST(FloorMoney, SharesAreEvenAndNeverEmpty) {
  EXPECT_EQ(SplitMoney(100, 3), (std::vector{34, 33, 33}));
  EXPECT_EQ(SplitMoney(3, 9), (std::vector{1, 1, 1}));
  EXPECT_TRUE(SplitMoney(0, 3).empty());
  EXPECT_TRUE(SplitMoney(-4, 3).empty());
}

TEST(FloorMoney, SlowFramesTakeMoreNotesAtOnce) {
  // A frame of 1/60 s holds 4.17 intervals of 0.004 s, which gives 5 notes. A long interval still
  // gives 2. Zero and 1e-30 would give a count too large for an int, so the last argument, 40,
  // caps it.
  for (const auto& [interval, notes] : {std::pair{0.1f, 2}, {0.004f, 5}, {0.0f, 40}, {1e-30f, 40}}) {
    EXPECT_EQ(Brimwork::NotesPerGift(interval, 1 / 60.0f, 40), notes) << interval;
  }
}

TEST_F(FloorMoneyTest, APaymentOutlastsARestartAndFollowsThePlayerIntoTheWallet) {
  EnterWithPile().SpawnMoneyByCustomer({2, 1, 0}, 1000, 300);
  Restart();
  EXPECT_EQ(EnterWithPile().GetProductCount(), 300);
  Put(Player(), {0, 0, 0});
  // The player leaves at once, yet the whole 1000 still reaches the wallet.
  Put(Player(), kAway);
  Play(5);
  EXPECT_EQ(Data().GetMoney(), 1000);
  EXPECT_EQ(Recorded(), 0);
  EXPECT_EQ(At<InventoryFeedingZone>("MoneyPile/Zone").GetRunningInventoryCount(), 0);
}

TEST_F(FloorMoneyTest, TheNotesAddUpToTheRecordWhenTheModelCountHasDrifted) {
  MoneySpawner& pile = EnterWithPile(10);
  // Ten notes are asked for, but 4 can only be split into four ones. The next payment lays no
  // further note: its 103 goes onto those four, which makes 107, and its 3 flying notes end up
  // idle in the pool.
  pile.SpawnMoneyByCustomer({}, 4, 10);
  pile.SpawnMoneyByCustomer({}, 103, 3);
  EXPECT_EQ(pile.GetProductCount(), 4);
  EXPECT_EQ(pile.GetTotalValue(), 107);
  Play(2);
  EXPECT_EQ(Kind("cash").Pool->IdleCount(), 3) << "the decoys";

  pile.ClearMoney();
  // A payment of 0 lays nothing although ten notes were asked for, so the following 50 finds no
  // note to be added to and must still appear in full.
  pile.SpawnMoneyByCustomer({}, 0, 10);
  pile.SpawnMoneyByCustomer({}, 50, 3);
  EXPECT_EQ(pile.GetTotalValue(), 50);
  EXPECT_EQ(Recorded(), 50);
}

TEST_F(FloorMoneyTest, MoneySavedWithoutAModelCountIsStillLaidOut) {
  EnterFloor();
  Data().SetPickableMoney("Counter_1", 7, 0);
  EXPECT_EQ(EnterWithPile().GetTotalValue(), 7);
}

TEST_F(FloorMoneyTest, OnlyThePlayersTakingsAreReported) {
  MoneySpawner& pile = EnterWithPile();
  pile.SpawnMoneyByCustomer({}, 90, 3);
  const InventoryManager& thief = AddActor("Thief", {0, 0, 0});
  Play(3);
  EXPECT_EQ(thief.GetTotalValue(), 90);
  EXPECT_EQ(Data().GetMoney(), 0);
  EXPECT_EQ(LastMoneyReport("EVENT"), "");

  // The thief has to be out of the pile before new money falls, or he would take the 40 meant for
  // the player.
  Put(thief, kAway);
  pile.SpawnMoneyByCustomer({}, 40, 20);
  Put(Player(), {0, 0, 0});
  Play(3);
  EXPECT_EQ(LastMoneyReport("EVENT"), "CollectMoneyFromGround");
  EXPECT_EQ(LastMoneyReport("X_MONEY"), "40");
}

TEST_F(FloorMoneyTest, APileIsLiftedOnceAndSetDownAgain) {
  MoneySpawner& pile = EnterWithPile();
  pile.SpawnMoneyByCustomer({}, 2, 2);
  pile.ApplyExtraHeight();
  pile.ApplyExtraHeight();
  Play(1);
  EXPECT_FLOAT_EQ(pile.GetProduct()->GetObject().Position().y, 0.2f);
  pile.UpdatePos();
  EXPECT_EQ(pile.GetProduct()->GetObject().Position().y, 0);
}

TEST_F(FloorMoneyTest, TheFirstMoneyIsGivenOnceHoweverOftenTheGameRestarts) {
  constexpr char kFirstMoney[] = R"({"template": "gameplay/first_money"})";
  EnterFloor(kFirstMoney);
  EXPECT_EQ(At<MoneySpawner>("FirstMoney").GetProductCount(), 64);
  Put(Player(), {0, 0, 0});
  // Long enough to collect a part only. Across the restart, wallet and pile together must still
  // make 150, so nothing is lost or given twice.
  Play(0.4);
  Restart();
  EnterFloor(kFirstMoney);
  EXPECT_GT(Data().GetMoney(), 0);
  EXPECT_EQ(Data().GetMoney() + At<MoneySpawner>("FirstMoney").GetTotalValue(), 150);
  Put(Player(), {0, 0, 0});
  Play(2);
  Restart();
  EnterFloor(kFirstMoney);
  EXPECT_EQ(Data().GetMoney(), 150);
  EXPECT_FALSE(At("FirstMoney").IsActive());
}

TEST(FloorMoney, CouchesShareThePileOfTheirStem) {
  // The stem runs up to and including the last underscore, and is empty when there is none. A
  // group adds the word Group and its id: A_B_3 with G becomes A_B_GroupG.
  const std::array<std::string, 3> cases[] = {
      {"A_B_3", "", "A_B_"}, {"A_B_3", "G", "A_B_GroupG"}, {"Couch", "", ""}, {"Couch", "2", "Group2"}};
  for (const auto& [couch, group, id] : cases) {
    CouchMoneySpawner pile;
    // The group must be set before Init, which builds the ID from it.
    pile.groupid = group;
    pile.Init(couch);
    EXPECT_EQ(pile.ID, id);
  }
}

}  // namespace
}  // namespace Tolvane
