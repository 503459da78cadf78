#include "engine/core/EventBus.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/actors/InputChannel.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/economy/ResourceSpender.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/helpers/TweenHelper.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/progression/unlocks/UseGemUnlockPanel.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/tutorial/TutorialUnlockerShowerPayload.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

constexpr engine::Vec3 kEdge{-0.9f, 0, 0};
constexpr engine::Vec3 kMiddle{0, 0, 0};

class UnlockerTest : public GameplayTest {
 protected:
  void SetUp() override { EnterFloor(); }

  Unlocker& AddPad(int price, const std::string& goods = "", engine::Vec3 at = kMiddle) {
    InstanceManager::Instance()->currentStoreAllPickableDefinitions = {Flowers(), Kind("bouquet")};
    UnlockConfig& row = rows.emplace_back();
    row.order = static_cast<int>(rows.size());
    row.Price = price;
    if (!goods.empty()) row.ParsePickablesString(goods);

    auto& pad = Spawn(R"({"template": "gameplay/pad"})").Require<Unlocker>();
    pad.GetObject().SetPosition(at);
    pad.unlockManager = At<UnlockManager>("Registry");
    pad._neededResource = Kind("cash");
    pad._onUnlockedWithBranchOrderID.Add(pad, [this] { ++unlocks; });
    pad.SetUnlockConfig(row);
    pad.ShowWhenCameraFocus(false);
    return pad;
  }

  void StepOn() {
    Put(Player(), kEdge);
    Put(Player(), kMiddle);
  }

  // Holds the stick that way for that long, then lets go.
  void Walk(engine::Vec2 stick, double seconds) {
    const auto& input = engine::Content::Load<Brimwork::InputChannel>("gameplay/input");
    input.OnJoystickUpdated(stick);
    Play(seconds);
    input.OnJoystickUpdated({0, 0});
  }

  // Holds the stick towards `to` until the player gets there, then lets go.
  void WalkTo(engine::Vec3 to) {
    const auto& input = engine::Content::Load<Brimwork::InputChannel>("gameplay/input");
    const engine::Vec3 way = engine::Normalized(engine::Flat(to - Player().GetObject().Position()));
    input.OnJoystickUpdated({way.x, way.z});
    PlayUntil([&] { return glm::dot(to - Player().GetObject().Position(), way) <= 0; }, 3);
    input.OnJoystickUpdated({0, 0});
  }

  std::deque<UnlockConfig> rows;
  int unlocks = 0;
};

TEST(Payment, TakesAsLongAsTheShareOfThePriceItEndsOn) {
  const struct {
    int price, paid, wallet, target;
    float seconds;
  } cases[] = {{100, 40, 30, 70, 1.4f}, {100, 90, 500, 100, 2}, {100, 30, 0, 30, 0.6f}, {0, 0, 5, 0, 0}};
  for (const auto& c : cases) {
    const auto payment = Brimwork::TweenHelper::PlanPayment(c.price, c.paid, c.wallet, 2);
    EXPECT_EQ(payment.target, c.target);
    EXPECT_FLOAT_EQ(payment.seconds, c.seconds);
  }
}

TEST_F(UnlockerTest, PaysWhatTheWalletHoldsOncePerEntryAndRemembersIt) {
  Unlocker& pad = AddPad(100);
  Data().SetMoney(30);
  StepOn();
  Play(2);
  EXPECT_EQ(Data().GetMoney(), 0);
  EXPECT_EQ(LastMoneyReport("X_MONEY"), "30");
  Data().SetMoney(500);
  Play(1);
  EXPECT_EQ(pad.CollectedResource(), 30);

  Restart();
  EnterFloor();
  rows.clear();
  Unlocker& again = AddPad(100);
  EXPECT_EQ(again.GetObject().Find("#Price")->Require<ui::Text>().GetText(), "70");
  EXPECT_FLOAT_EQ(again.GetObject().Find("#Fill")->Require<ui::Image>().Fill(), 0.3f);
  StepOn();
  Play(3);
  EXPECT_EQ(Data().GetMoney(), 430);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(again.avaliable);
}

TEST_F(UnlockerTest, BrushingOrCrossingAPadCostsNothing) {
  AddPad(100);
  Data().SetMoney(100);
  Put(Player(), kEdge);
  Put(Player(), kEdge + engine::Vec3(0.44f, 0, 0));
  Play(1);
  engine::Content::Load<Brimwork::InputChannel>("gameplay/input").OnJoystickUpdated({1, 0});
  Play(1);
  EXPECT_GT(Player().GetObject().Position().x, 2);
  EXPECT_EQ(Data().GetMoney(), 100);
}

// A player who starts a game standing on a pad's edge, or has one laid under them, pays only after stepping onto it,
// and then even for a short step that ends near its middle.
TEST_F(UnlockerTest, AShortStepToThePadsMiddlePays) {
  AddPad(100);
  Data().SetMoney(100);
  Put(Player(), {-0.3f, 0, 0});
  Play(1);
  EXPECT_EQ(Data().GetMoney(), 100);
  Put(Player(), kMiddle);
  Play(2);
  EXPECT_EQ(Data().GetMoney(), 0);
}

// Seen from above and in front, a player standing just before a pad hides it with their body: the step onto it counts
// from there.
TEST_F(UnlockerTest, AStepTowardsThePadFromWhereTheBodyHidesItPays) {
  AddPad(100);
  Data().SetMoney(100);
  Put(Player(), {0, 0, -2});
  Put(Player(), {0, 0, -1.25f});
  Put(Player(), {0, 0, -0.78f});
  Play(2);
  EXPECT_EQ(Data().GetMoney(), 0);
}

// Walking up to a pad from the camera's side, a player is drawn over its middle while his feet are still short of it:
// stopping there pays, even after a short step, and standing still or at the far rim does not.
TEST_F(UnlockerTest, AShortStepToWhereTheFigureCoversThePadsMiddlePays) {
  const struct {
    engine::Vec3 from, to;
    bool pays;
  } cases[] = {{{0, 0, -1.78f}, {0, 0, -1.41f}, true},       {{0, 0, -1.48f}, {0, 0, -1.33f}, true},
               {{0.3f, 0, -1.45f}, {0.1f, 0, -1.3f}, true},  {{0, 0, -1.33f}, {0, 0, -1.33f}, false},
               {{0.7f, 0, -1.45f}, {0.7f, 0, -1.3f}, false}, {{0, 0, 0.95f}, {0, 0, 0.8f}, false}};
  for (const auto& c : cases) {
    Unlocker& pad = AddPad(100);
    Data().SetMoney(100);
    Put(Player(), c.from);
    Put(Player(), c.to);
    Play(2);
    EXPECT_EQ(Data().GetMoney(), c.pays ? 0 : 100) << c.to.x << " " << c.to.z;
    pad.Hide(false);
    Put(Player(), kAway);
  }
}

// Wherever a player who walks onto a pad stops on its plate, or on its name below, from whichever side he came, it
// takes his cash; a pad that comes up round a player standing at that spot waits for him to move.
TEST_F(UnlockerTest, WalkingOntoAPadAndStoppingAnywhereOnItPays) {
  struct Look {
    std::string goods;
    float nameFrom, nameTo;  // how far towards the camera the name's letters run
  };
  const Look looks[] = {{"", 1.2f, 1.52f}, {"bouquet(2)", 1.46f, 1.78f}};
  constexpr engine::Vec3 kSides[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {-0.7f, 0, -0.7f}, {0.7f, 0, 0.7f}};
  constexpr float kPlate = 0.8f;
  for (const Look& look : looks) {
    std::vector<engine::Vec3> stops;
    for (const float x : {-kPlate, 0.f, kPlate}) {
      for (const float z : {-kPlate, 0.f, kPlate, -look.nameFrom, -look.nameTo}) stops.push_back({x, 0, z});
    }
    for (const engine::Vec3 stop : stops) {
      for (const engine::Vec3 side : kSides) {
        SCOPED_TRACE(
            engine::Format("{0} stopping at {1} {2}, from {3} {4}", look.goods, stop.x, stop.z, side.x, side.z));
        Unlocker& pad = AddPad(100, look.goods);
        Data().SetMoney(100);
        Put(Player(), stop + side * 3.f);
        WalkTo(stop);
        Play(1);
        EXPECT_GT(pad.CollectedResource(), 0);
        pad.Hide(false);
        Put(Player(), kAway);
      }
      Put(Player(), stop);
      Unlocker& under = AddPad(100, look.goods);
      Data().SetMoney(100);
      Play(1);
      EXPECT_EQ(under.CollectedResource(), 0) << "came up under a player standing at " << stop.x << " " << stop.z;
      under.Hide(false);
      Put(Player(), kAway);
    }
  }
}

// Crossing a pad, even with the thumb lifted for a moment on the way, costs nothing; stopping on it pays.
TEST_F(UnlockerTest, CrossingAPadPaysNothingAndStoppingOnItPays) {
  const struct {
    double pause;
    bool pays;
  } cases[] = {{0, false}, {0.15, false}, {0.3, false}, {0.8, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pause);
    Unlocker& pad = AddPad(100);
    Data().SetMoney(100);
    Put(Player(), {0, 0, -3});
    WalkTo({0, 0, -0.2f});
    Play(c.pause);
    WalkTo({0, 0, 3});
    Play(1);
    EXPECT_EQ(pad.CollectedResource() > 0, c.pays);
    EXPECT_EQ(Data().GetMoney() + pad.CollectedResource(), 100);
    pad.Hide(false);
    Put(Player(), kAway);
  }
}

TEST_F(UnlockerTest, WhateverCutsACountShortEndsItWithNothingLost) {
  const std::function<void(Unlocker&)> cuts[] = {
      [&](Unlocker&) { Put(Player(), kAway); },
      [](Unlocker& pad) { pad.PerformUnlock(); },
      [](Unlocker& pad) { pad.SetUnlockConfig(*pad.unlockConfig); },
      [](Unlocker& pad) { pad.SetCollectedResource(90); },
  };
  for (const auto& cut : cuts) {
    Unlocker& pad = AddPad(100);
    Data().SetMoney(100);
    StepOn();
    ASSERT_TRUE(PlayUntil([&] { return pad.CollectedResource() > 20; }));
    cut(pad);
    const int wallet = Data().GetMoney();
    Play(2);
    EXPECT_EQ(Data().GetMoney(), wallet);
    EXPECT_EQ(wallet + Data().GetUnlockerHasSpendMoney(rows.back()), 100);
    pad.Hide(false);
    Put(Player(), kAway);
  }
  EXPECT_EQ(unlocks, 1);
}

TEST_F(UnlockerTest, GoodsInHandDoNotStopAPadTakingCash) {
  for (const std::string& goods : {std::string(), std::string("bouquet(2)")}) {
    Unlocker& pad = AddPad(100, goods);
    Data().SetMoney(100);
    Give(Player(), Seeds(), 2);
    StepOn();
    Play(2);
    EXPECT_EQ(pad.CollectedResource(), 100) << goods;
    EXPECT_EQ(Player().GetAllVisiblePickableCount(), 2) << goods;
    pad.Hide(false);
    Put(Player(), kAway);
    Player().ReleaseAll();
  }
}

// Two pads can lie so close that a player walking from one onto the other stands on both for a moment, while the first
// holds him. Once he has left it, the pad that he stops on pays as if he had just stepped onto it, whatever he carries
// and whether or not it wants goods too; the pad that he only crossed takes nothing.
TEST_F(UnlockerTest, APlayerWhoComesOntoAPadAcrossAnotherIsPaidFrom) {
  constexpr engine::Vec3 kNext{0, 0, 2.4f};
  const struct {
    engine::Vec3 from;
    engine::Vec2 stick;
    std::string wanted, carried;
  } cases[] = {
      {{0, 0, -2.6f}, {0, 1}, "", ""},
      {{0, 0, -2.6f}, {0, 1}, "", "seed_bag"},
      {{0, 0, -2.6f}, {0, 1}, "bouquet(2)", "seed_bag"},
      {{0, 0, -2.6f}, {0, 1}, "bouquet(2)", "bouquet"},
      {{0, 0, 5.4f}, {0, -1}, "", "seed_bag"},
      {{2.6f, 0, 2.4f}, {-1, 0}, "", "seed_bag"},
      {{-2.6f, 0, 2.4f}, {1, 0}, "bouquet(2)", "seed_bag"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted + " wanted, " + c.carried + " carried, from " + std::to_string(c.from.x) + " " +
                 std::to_string(c.from.z));
    Unlocker& crossed = AddPad(100);
    Unlocker& next = AddPad(100, c.wanted, kNext);
    Data().SetMoney(300);
    if (!c.carried.empty()) Give(Player(), Kind(c.carried), 2);
    Put(Player(), c.from);
    Walk(c.stick, engine::Distance(c.from, kNext) / 4.0);
    Play(3);
    EXPECT_EQ(next.CollectedResource(), 100);
    EXPECT_EQ(crossed.CollectedResource(), 0);
    EXPECT_EQ(next.avaliable, c.wanted.empty() || c.carried == "bouquet");
    crossed.Hide(false);
    next.Hide(false);
    Put(Player(), kAway);
    Player().ReleaseAll();
  }
}

TEST_F(UnlockerTest, AHiddenPadNeitherWaitsForThePlayerNorTakesThemBack) {
  Unlocker& pad = AddPad(100);
  Data().SetMoney(100);
  Put(Player(), kEdge);
  pad.Hide(true);
  Put(Player(), kAway);
  StepOn();
  Play(2);
  EXPECT_EQ(Data().GetMoney(), 100);
}

TEST_F(UnlockerTest, APasserByDoesNotInterruptADelivery) {
  Unlocker& pad = AddPad(50, "bouquet(2)");
  Data().SetMoney(50);
  StepOn();
  Play(2);
  EXPECT_TRUE(pad.GetObject().Find("#Money/Tick")->IsActive());
  EXPECT_FALSE(pad.GetObject().Find("#First/Tick")->IsActive());
  EXPECT_EQ(unlocks, 0);

  AddActor("Customer", kMiddle);
  Step(3);
  Give(Player(), Kind("bouquet"), 3);
  Play(2);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(Player().GetAllVisiblePickableCount(), 1);
}

TEST_F(UnlockerTest, DiamondsAreOfferedWhileThePlayerHasNothingThePadWants) {
  const auto& offer = Spawn(R"({"template": "unlocks/gem_panel"})").Require<UseGemUnlockPanel>();
  AddPad(50, "bouquet(30)");
  Data().SetMoney(50);
  Put(Player(), kEdge);
  EXPECT_TRUE(offer.IsShowing()) << "empty hands";
  Give(Player(), Flowers());
  Step(2);
  EXPECT_TRUE(offer.IsShowing()) << "the wrong goods";
  Give(Player(), Kind("bouquet"), 20);
  Step(2);
  EXPECT_FALSE(offer.IsShowing());
  Data().SetMoney(0);
  Step(2);
  EXPECT_TRUE(offer.IsShowing()) << "an empty wallet";
  Put(Player(), kAway);
  EXPECT_FALSE(offer.IsShowing());
}

// A second pad that wants the same goods comes up round the player while the first holds him: only the first takes
// them.
TEST_F(UnlockerTest, APadThatIsNotInUseTakesNoGoods) {
  Unlocker& holding = AddPad(0, "bouquet(2)");
  StepOn();
  Unlocker& wanting = AddPad(0, "bouquet(1)", {0, 0, 0.5f});
  Give(Player(), Kind("bouquet"));
  Play(1);
  EXPECT_TRUE(Player().IsEmpty());
  EXPECT_EQ(holding.DeliveredAmount(Kind("bouquet")), 1);
  EXPECT_EQ(wanting.DeliveredAmount(Kind("bouquet")), 0);
}

TEST_F(UnlockerTest, AGoodsOnlyRowIsFullyPaidAndEachKindKeepsItsAmount) {
  Unlocker& pad = AddPad(0, "unknown(9),bouquet(1),potted_flower(2)");
  EXPECT_EQ(pad.GetProgress(), 1);
  Give(Player(), Kind("bouquet"));
  Give(Player(), Flowers(), 2);
  StepOn();
  Play(2);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(Player().IsEmpty());
}

TEST_F(UnlockerTest, ANewPadGrowsOnlyOnceTheCameraHasCentredOnIt) {
  Unlocker& pad = AddPad(10);
  int shown = 0;
  engine::EventBus::Subscribe<Quenby::TUTORIAL_SYSTEM::TutorialUnlockerShowerPayload>(pad, [&] { ++shown; });
  pad.ShowWhenCameraFocus(true);
  Play(2);
  pad.GetObject().SetPosition(kAway);
  Play(0.45);
  EXPECT_EQ(pad.GetObject().LocalScale().x, 0);
  Play(0.6);
  EXPECT_EQ(pad.GetObject().LocalScale().x, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(UnlockerTest, TheSpenderThinsItsNotesAndNeedsNoPool) {
  auto& spender = Spawn(R"({"ResourceSpender": {"_visualFeedbackSpawnRate": 38}})").Require<ResourceSpender>();
  Data().SetMoney(20);
  for (int i = 0; i < 3; ++i) spender.Spend(Kind("cash"), 1, At("Player"));
  spender.SetPlayerSpendableResources(*Kind("cash").Pool);
  for (const int amount : {1, 0, 1, 1, 0, 1, 1, 1, 1, 1}) spender.Spend(Kind("cash"), amount, At("Player"));
  Play(1);
  EXPECT_EQ(Data().GetMoney(), 9);
  EXPECT_EQ(Kind("cash").Pool->IdleCount(), 2);
}

}  // namespace
}  // namespace Tolvane
