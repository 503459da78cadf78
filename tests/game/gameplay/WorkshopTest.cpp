/*
 * Plays a small workshop scene and checks its stations, sellers, tools, doors, signs and side
 * level from the outside. Most tests put the player or another actor at a named object, let game
 * time run, and then read product counts, coins, texts or the state of objects. SetUp loads the
 * scene anew for each test. Items come from pools, so an idle count tells whether a used item was
 * given back.
 */
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/gathering/GatheringToolSeller.h"
#include "game/gameplay/levels/LevelPieces.h"
#include "game/gameplay/stations/StationRoles.h"
#include "support/GameplayTest.h"

namespace Tolvane::Brimwork {
namespace {

class WorkshopTest : public GameplayTest {
 protected:
  void SetUp() override {
    engine::World::Instance().LoadScene("Workshop");
    Step(2);
    // A scene that reports errors while it starts fails here, before a test can trip over their
    // effects.
    ASSERT_EQ(errors, std::vector<std::string>{});
  }

  void Visit(std::string_view path) { Put(Player(), At(path).Position()); }
  static int Products(std::string_view station) { return At<IPickableProvider>(station).GetProductCount(); }
  static std::string Row(const std::string& path) { return At<ui::Text>("Florist/" + path + "/Count").GetText(); }
  // Loading by path is meant to reach the same coin variable that the scene's sellers pay into, so
  // a test can both set and read it.
  static auto& Coins() { return engine::Content::Load<Data::IntVariable>("test/workshop/coins"); }
  static auto& OwnedTools() { return engine::Content::Load<Data::UniqueIntListVariable>("test/workshop/owned_tools"); }
};

TEST_F(WorkshopTest, SpawnersFillTheirLayoutsAndOnlyTheSourceSetsPrices) {
  Play(2.2);
  EXPECT_EQ(Products("Source"), 2);
  // About one product a second would make twelve by now, so eight shows that a full layout stops
  // the spawner.
  Play(10);
  EXPECT_EQ(Products("Source"), 8);
  EXPECT_EQ(At<IPickableProvider>("Source").GetProduct()->SellValue(), 15);
  EXPECT_EQ(At("Tray/Zone").Children().size(), 1u);
  EXPECT_EQ(At<IPickableProvider>("Tray").GetProduct()->GetObject().Parent(), nullptr);
}

TEST_F(WorkshopTest, TransformersTurnInputsIntoProductsAtTheirPace) {
  // With the source off, the seeds handed over next are the only ones in play.
  At("Source").SetActive(false);
  Give(Player(), Seeds(), 10);
  Visit("Potter");
  Play(2.4);
  EXPECT_EQ(Products("Potter"), 2);
  Play(5);
  EXPECT_EQ(Products("Potter"), 3) << "inputs and products share its capacity";
  Visit("Counter");
  Play(3);
  // The potter took 3 of the 10 seeds and the counter turns the other 7, after which all 10 are
  // back in their pool.
  EXPECT_EQ(Products("Counter"), 7);
  EXPECT_EQ(Seeds().Pool->IdleCount(), 10);
  Visit("Potter/Out");
  Play(1);
  EXPECT_EQ(Player().GetPickableCount(Flowers()), 2);
}

TEST_F(WorkshopTest, ARecipeWaitsForEveryIngredientAndItsPanelFollows) {
  Give(Player(), Seeds(), 3);
  Visit("Florist");
  Play(1);
  // The ingredient rows show what is still missing: both seeds are in, one flower is not. The last
  // row is the 3 products that a batch yields.
  EXPECT_EQ(Row("Panel/Seeds") + Row("Panel/Flowers") + Row("Panel/Result"), "013");
  EXPECT_EQ(Products("Florist"), 0);
  Give(Player(), Flowers());
  Play(1);
  EXPECT_EQ(Products("Florist"), 3);
  // The batch has used up its ingredients, so the row asks for 2 seeds again.
  EXPECT_EQ(Row("Panel/Seeds"), "2");
  EXPECT_EQ(Player().GetPickableCount(Seeds()), 1) << "a full station takes nothing";
  EXPECT_EQ(Flowers().Pool->IdleCount(), 1);
  EXPECT_EQ(Row("ShortPanel/Row"), "?");
}

TEST_F(WorkshopTest, TheTextSellerPaysAsTheItemLands) {
  Give(Player(), Kind("bouquet")).ModifySellValue(12);
  Visit("TextSeller");
  Play(0.6);
  EXPECT_EQ(Coins().RuntimeValue(), 12);
  EXPECT_EQ(At<ui::Text>("Number").GetText(), "12");
  Play(1);
  EXPECT_FALSE(At("Number").IsActive());
}

TEST_F(WorkshopTest, TheIconSellerPaysAsTheIconArrivesOrAtOnceWithoutATarget) {
  Visit("IconSeller");
  Play(2);
  Give(Player(), Kind("bouquet")).ModifySellValue(12);
  // The icon appears under the purse in the hierarchy but starts its flight near the seller on
  // screen.
  ASSERT_TRUE(PlayUntil([] { return !At("Hud/Purse").Children().empty(); }));
  const engine::Vec2 seller(engine::Camera::Main()->WorldToScreen(At("IconSeller").Position()));
  EXPECT_LT(glm::distance(ui::ScreenPoint(At("#Icon")), seller), 40);
  Play(1.2);
  EXPECT_LT(glm::distance(ui::ScreenPoint(At("#Icon")), ui::ScreenPoint(At("Hud/Purse"))), 1);
  // The icon has reached the purse to within a pixel, yet the coins come only when its flight is
  // over.
  EXPECT_EQ(Coins().RuntimeValue(), 0);
  Play(0.2);
  EXPECT_EQ(Coins().RuntimeValue(), 12);

  // Hiding the interface takes the purse away as a target, so the sale has to pay without a
  // flight.
  At("Hud").SetActive(false);
  Give(Player(), Kind("bouquet"));
  Play(0.6);
  EXPECT_EQ(Coins().RuntimeValue(), 24);
}

TEST_F(WorkshopTest, AToolIsPaidForOnce) {
  auto& stall = At<Interactables::GatheringToolSeller>("Stall");
  // The price is 40. One coin short buys nothing, the exact sum buys the tool, and a third try
  // with enough coins takes nothing because the tool is owned.
  for (const auto& [before, after] : {std::pair{39, 39}, {40, 0}, {40, 40}}) {
    Coins().SetRuntimeValue(before);
    stall.Buy();
    EXPECT_EQ(Coins().RuntimeValue(), after);
  }
  EXPECT_FALSE(At("Stall/Wares").IsActive());
}

TEST_F(WorkshopTest, TheBestToolWearsASourceDownAndItGrowsBack) {
  const auto& bush = At<Gathering::GatherableSource>("Bush");
  Visit("Bush");
  Play(3);
  EXPECT_FALSE(bush.Depleted) << "no tool yet";

  OwnedTools().SetRuntimeValue({0, 1});
  Play(2.5);
  // A Ref turns false once its object is destroyed, which lets the test see below that the tool is
  // gone after the player leaves.
  const engine::Ref<engine::Object> tool = At("Player/Hands/Shears");
  EXPECT_TRUE(bush.Depleted);
  EXPECT_EQ(Player().GetPickableCount(Kind("bouquet")), 3);
  Put(Player(), kAway);
  Play(4);
  EXPECT_FALSE(tool);
  EXPECT_FALSE(bush.Depleted);
  EXPECT_EQ(At("Bush/Look").LocalScale(), engine::Vec3(1));
}

TEST_F(WorkshopTest, TheStallGreetsOnlyThePlayerEvenOneWhoComesStraightBack) {
  // The customer stands there alone for a second first, so a label that reacted to anyone would
  // already show.
  AddActor("Customer", At("Stall").Position());
  Play(1);
  EXPECT_FALSE(At("Stall/Label").IsActive());
  Visit("Stall");
  // No time is played between leaving and coming back, so the closing begun by the exit must not
  // win over the second entry.
  Put(Player(), kAway);
  Visit("Stall");
  Play(1);
  EXPECT_TRUE(At("Stall/Label").IsActive());
  EXPECT_LT(engine::AngleBetween(At("Stall/Lid").Rotation(), engine::FromEuler({90, 0, 0})), 0.1);
}

TEST_F(WorkshopTest, ADoorShutsBehindTheLastToLeave) {
  const InventoryManager& thief = AddActor("Thief", At("Door").Position());
  Visit("Door");
  // The player leaves first while the thief still stands in the doorway, so the door must keep
  // count of who is inside.
  Put(Player(), kAway);
  EXPECT_TRUE(At<engine::Animator>("Door").GetBool("Open"));
  Put(thief, kAway);
  EXPECT_FALSE(At<engine::Animator>("Door").GetBool("Open"));
}

TEST_F(WorkshopTest, SignsTurnToTheCameraOrSquareToTheScreen) {
  const engine::Object& looking = Spawn(R"({"at": [9, 0, 0], "LookAtCamera": {}})");
  const engine::Object& square = Spawn(R"({"at": [9, 0, 0], "ParallelToCamera": {}})");
  Play(1);
  const engine::Object& eye = engine::Camera::Main()->GetObject();
  // One sign faces the camera's position, so its forward runs along the line to it. The other
  // faces straight against the camera's view, wherever it stands.
  EXPECT_NEAR(glm::dot(looking.Forward(), engine::Normalized(eye.Position() - looking.Position())), 1, 1e-4);
  EXPECT_NEAR(glm::dot(square.Forward(), eye.Forward()), -1, 1e-4);
}

TEST_F(WorkshopTest, ASideLevelStandsFromItsEntranceToEitherPortal) {
  const engine::World& world = engine::World::Instance();
  // Both portals are tried in one world, so the second round also needs the first to have cleared
  // its level and brought the entrance back.
  for (const auto& [portalZ, homeward] : {std::pair{-25.0f, false}, {-2.0f, true}}) {
    Visit("Entrance");
    EXPECT_EQ(world.FindAll<LevelGeneration::Tile>().size(), 5u);
    std::string groups;
    for (auto* group : world.FindAll<LevelGeneration::ObstacleGroup>()) groups += group->GetObject().Name();
    EXPECT_EQ(groups, "HardHardGoal");

    Put(Player(), {30, 0, portalZ});
    EXPECT_EQ(glm::length(At("Player").Position()) < 0.1f, homeward);
    EXPECT_FALSE(world.FindFirst<LevelGeneration::Portal>());
    EXPECT_TRUE(At("Entrance").IsActive());
  }
}

}  // namespace
}  // namespace Tolvane::Brimwork
