/*
 * Puts actors into trigger zones around a stockpile, a garbage spot and a trash bin, and checks
 * what changes hands and when. Feeding zones move goods from the station to an actor, and
 * collecting zones move them from the actor to the station. Both work over several frames, so most
 * tests place an actor, let time pass and then count. Who is admitted, whether he stands still and
 * whether a desk is manned decide if anything moves at all.
 */
#include "engine/ui/Image.h"
#include "game/gameplay/actors/InputChannel.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/gameplay/stations/TrashBin.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

// These two must match the places of the Feed and Collect zones in kStack.
constexpr engine::Vec3 kFeed{0, 0, 0};
constexpr engine::Vec3 kCollect{5, 0, 0};

// The stack has 2 rows, 3 columns and 2 layers, so 12 slots with indices 0 to 11. Its zones are 2
// wide and 5 apart, so an actor stands in one at a time. Served depends on Desk: it takes goods
// only while somebody is at the desk. The garbage spot takes 1 second to clean and shows its
// progress on Bar.
constexpr char kStack[] = R"(
  {"name": "Stack", "PickableStockpiler": {"_allLevelStockpilerDefinitions": [{
     "Ruleset": {"Input": "items/seed_bag", "Output": "items/seed_bag"},
     "RowColumnHeight": {"RowCount": 2, "ColumnCount": 3, "HeightCount": 2, "RowColumnOffset": 0.5, "RowColumnOffset2": 0.4, "HeightOffset": 0.2}}]},
   "children": [
    {"name": "Feed", "Collider": {"size": 2, "isTrigger": true},
     "InventoryFeedingZone": {"_canInteractorType": ["Player", "Employee"], "_iCollectableContainedGameObject": ".."}},
    {"name": "Collect", "at": [5, 0, 0], "Collider": {"size": 2, "isTrigger": true},
     "InventoryCollectingZone": {"_iCollectableByInventory": ".."}},
    {"name": "Desk", "at": [10, 0, 0], "Collider": {"size": 2, "isTrigger": true}, "DetectingZone": {}},
    {"name": "Served", "at": [15, 0, 0], "Collider": {"size": 2, "isTrigger": true},
     "DetectingZoneRequiredInventoryCollectingZone": {"_iCollectableByInventory": "..", "_detectingZone": "../Desk"}}]},
  {"template": "gameplay/garbage_spot", "at": [0, 0, 10], "with": {"bar": "/Bar", "seconds": 1}},
  {"name": "Bar", "Canvas": {"mode": "World"}, "Image": {"fill": 0}, "AudioSource": {},
   "VIPProgressBar": {"image": ".", "bg": ".", "audioSource": "."}},
  {"template": "gameplay/trash_bin", "at": [5, 0, 10]})";

class ZonesTest : public GameplayTest {
 protected:
  void SetUp() override { EnterFloor(kStack); }
  static PickableStockpiler& Stack() { return At<PickableStockpiler>("Stack"); }
  static GarbageSpawner& Spot() { return At<GarbageSpawner>("GarbageSpot"); }
};

// Columns run along x, 0.4 apart, and rows along z, 0.5 apart, both centred on the stack. Index 13
// is two full layers of 6 plus 1: height 2 * 0.2 = 0.4, first row, middle column. It lies beyond
// the 12 slots and still gets a point.
TEST_F(ZonesTest, SlotsFillByColumnThenRowThenLayer) {
  const std::pair<int, engine::Vec3> slots[] = {
      {0, {-0.4f, 0, -0.25f}}, {2, {0.4f, 0, -0.25f}}, {3, {-0.4f, 0, 0.25f}}, {13, {0, 0.4f, -0.25f}}};
  for (const auto& [index, point] : slots) EXPECT_EQ(Stack().UsingStockpilerDefinition().GetPoint(index), point);
}

// No rows, no columns, or custom points without a single point all leave nowhere to put an item.
// The error must come while the content loads, not when the first item arrives.
TEST_F(ZonesTest, AnEmptyLayoutIsRefusedWhenItLoads) {
  for (const std::string layout : {R"("RowColumnHeight": {"RowCount": 0})", R"("RowColumnHeight": {"ColumnCount": 0})",
                                   R"("useCustomPlacePoints": true)"}) {
    EXPECT_THROW(
        Spawn(R"({"PickableStockpiler": [{"Ruleset": {"Input": "items/bouquet", "Output": "items/bouquet"}, )" +
              layout + "}]}"),
        engine::ContentError);
  }
}

TEST_F(ZonesTest, OneItemComesEverySevenFramesToThoseTheFilterNames) {
  Stack().Fill();
  const InventoryManager& guest = AddActor("Customer", kFeed);
  const InventoryManager& worker = AddActor("Employee", kFeed);
  // The count starts at the frame of the first item. Twenty frames later two more have come, at 7
  // and 14, and the 21st frame brings the fourth.
  ASSERT_TRUE(PlayUntil([&] { return !worker.IsEmpty(); }));
  Step(7 * 3 - 1);
  EXPECT_EQ(worker.GetAllVisiblePickableCount(), 3);
  Step();
  EXPECT_EQ(worker.GetAllVisiblePickableCount(), 4);
  // The guest stands in the same place, but Feed lists only Player and Employee.
  EXPECT_TRUE(guest.IsEmpty());
}

TEST_F(ZonesTest, ThePlayerTakesAHandfulAndAFullStackTakesNothingBack) {
  Stack().Fill();
  Put(Player(), kFeed);
  Play(2);
  // Two is the player's carrying capacity, so he stops there although the stack holds more.
  EXPECT_EQ(Player().GetPickableCount(Seeds()), 2);
  Put(Player(), kCollect);
  // Refills the two slots he emptied, so that the collecting zone has no room for his goods.
  Stack().Fill();
  Play(1);
  EXPECT_EQ(Player().GetPickableCount(Seeds()), 2);
  // Frees exactly one slot. One of his two seeds goes into it, and the product taken next lies at
  // index 11, the last slot.
  Stack().GetProduct();
  Play(1);
  EXPECT_EQ(Player().GetPickableCount(Seeds()), 1);
  EXPECT_EQ(Stack().GetProduct()->GetObject().Position(), Stack().UsingStockpilerDefinition().GetPoint(11));
}

TEST_F(ZonesTest, AZoneServesAgainAfterItOrItsActorWasSwitchedOff) {
  InventoryManager& worker = AddActor("Employee", kCollect);
  for (engine::Object* toggled : {&At("Stack/Collect"), &worker.GetObject()}) {
    // Gives the zone time to notice the worker, so that there is something to forget when the zone
    // or the worker is switched off.
    Step(3);
    toggled->SetActive(false);
    // The count must fall to zero at once, without another frame. An entry left behind would keep
    // the zone from serving the same worker again.
    EXPECT_EQ(At<InventoryCollectingZone>("Stack/Collect").GetRunningInventoryCount(), 0);
    toggled->SetActive(true);
    Give(worker, Seeds());
    EXPECT_TRUE(PlayUntil([&] { return worker.IsEmpty(); }, 1));
  }
}

TEST_F(ZonesTest, ADeskKnowsOnlyItsFirstServerAndGoodsWaitForOne) {
  InventoryManager& guest = AddActor("Customer", {15, 0, 0});
  // Thirty seeds are more than the 12 slots can hold, so a stack that stops growing never means
  // that the guest has run out.
  Give(guest, Seeds(), 30);
  Play(1);
  EXPECT_TRUE(Stack().IsEmpty());

  Put(Player(), {10, 0, 0});
  AddActor("Employee", {10, 0, 0});
  Play(0.5);
  // The player came first, so the desk names him and not the employee who joined him.
  EXPECT_EQ(At<DetectingZone>("Stack/Desk").InZoneInteractorType(), InteractorType::Player);
  // The employee is still standing at the desk, but the desk did not take him on as server, so
  // deliveries stop when the player leaves.
  Put(Player(), kAway);
  const int served = Stack().GetProductCount();
  Play(1);
  EXPECT_GT(served, 0);
  EXPECT_EQ(Stack().GetProductCount(), served);
}

TEST_F(ZonesTest, AStationWritesNoMoreKindsThanFit) {
  std::vector<engine::Ref<PickableDefinition>> results(10);
  const std::vector<engine::Ref<PickableDefinition>> kinds(11, Seeds());
  // Eleven kinds meet ten places. The result is the number written, and the eleventh is dropped
  // instead of being written past the end.
  EXPECT_EQ(Brimwork::WriteKinds(results, kinds), 10);
}

TEST_F(ZonesTest, CleaningNeedsFreeHandsAndStartsOverAfterLeaving) {
  constexpr engine::Vec3 kSeat{0, 0, 10};
  Spot().SpawnGarbage(true);
  Give(Player(), Seeds());
  Put(Player(), kSeat);
  Play(2);
  // Goods in the hands keep the cleaning from starting, so the bar stays empty even after twice
  // the needed second.
  EXPECT_EQ(At<ui::Image>("Bar").Fill(), 0);

  Player().ReleaseAll();
  Play(0.8);
  EXPECT_NEAR(At<ui::Image>("Bar").Fill(), 0.8, 0.05);
  Put(Player(), kAway);
  Put(Player(), kSeat);
  // Together with the 0.8 s before he left this would be 1.6 s, enough to finish if progress were
  // kept. Only the further 0.4 s completes a new full second.
  Play(0.8);
  EXPECT_FALSE(Player().HasGarbage());
  Play(0.4);
  EXPECT_TRUE(Player().HasGarbage());
  EXPECT_FALSE(Spot().IsExistGarbage || At("Bar").IsActive() || Player().InteractingCollider);
}

TEST_F(ZonesTest, TheBinKeepsItsOwnPaceWhoeverThrows) {
  InventoryManager& cleaner = AddActor("Cleaner");
  Give(cleaner, Kind("garbage"), 3);
  Put(cleaner, {5, 0, 9});
  // Two of the three pieces are out of his hands by now. The last follows within the next second,
  // and all three are then idle in the pool.
  Play(0.75);
  EXPECT_EQ(cleaner.GetAllVisiblePickableCount(), 1);
  EXPECT_EQ(At<TrashBin>("TrashBin/Mouth").GarbageThrowTime, 2);
  Play(1);
  EXPECT_EQ(Kind("garbage").Pool->IdleCount(), 3);
}

TEST_F(ZonesTest, GoodsGoIntoTheBinOnlyWhenThePlayerStopsAtIt) {
  const auto& stick = engine::Content::Load<Brimwork::InputChannel>("gameplay/input");
  Give(Player(), Seeds(), 2);
  // The stick is pushed before he is put at the bin, so he arrives walking and keeps his goods
  // until it is let go.
  stick.OnJoystickUpdated({0, 1});
  Put(Player(), {5, 0, 9});
  Play(1);
  EXPECT_EQ(Player().GetAllVisiblePickableCount(), 2);
  stick.OnJoystickUpdated({0, 0});
  Play(2);
  EXPECT_TRUE(Player().IsEmpty());
}

// Each one who must stop at a zone is counted on his own: one who walks about in it starts nobody else's wait over.
TEST_F(ZonesTest, OneWhoWalksInAZoneKeepsNobodyWhoStandsThereWaiting) {
  // Drop takes goods only from customers who have stood still for 1 second. Feed admits employees
  // only and lies 5 away, so it cannot hand the customers anything back.
  Spawn(R"({"name": "Heap", "at": [0, 0, 20], "PickableStockpiler": {"_allLevelStockpilerDefinitions": [{
     "Ruleset": {"Input": "items/seed_bag", "Output": "items/seed_bag"},
     "RowColumnHeight": {"RowCount": 2, "ColumnCount": 2, "HeightCount": 2, "RowColumnOffset": 0.5, "RowColumnOffset2": 0.4, "HeightOffset": 0.2}}]},
    "children": [
     {"name": "Feed", "at": [0, 0, 5], "Collider": {"size": 1, "isTrigger": true},
      "InventoryFeedingZone": {"_canInteractorType": "Employee", "_iCollectableContainedGameObject": ".."}},
     {"name": "Drop", "Collider": {"size": 3, "isTrigger": true},
      "InventoryCollectingZone": {"_canInteractorType": "Customer", "_iCollectableByInventory": "..",
                                  "requiredNotMoving": true, "standStillSeconds": 1}}]})");
  InventoryManager& stander = AddActor("Customer");
  InventoryManager& walker = AddActor("Customer");
  // Makes him count as moving although he stays inside the zone the whole time, which is what
  // would restart a wait shared by all.
  walker.GetObject().Require<Extra>().walking = true;
  Give(stander, Seeds());
  Give(walker, Seeds());
  Put(walker, {0.5f, 0, 20});
  Put(stander, {-0.5f, 0, 20});
  Play(0.8);
  EXPECT_EQ(stander.GetAllVisiblePickableCount(), 1) << "it took his goods before he had stood for a second";
  // Brings the stander to 1.3 s, past the second he needs, while the walker never begins his.
  Play(0.5);
  EXPECT_TRUE(stander.IsEmpty());
  EXPECT_EQ(walker.GetAllVisiblePickableCount(), 1);
}

TEST_F(ZonesTest, ClearedGarbageNoLongerCallsCleaners) {
  Spot().SpawnGarbage(false);
  // Set by hand to stand for a cleaner already on the way. Releasing the garbage must clear this
  // flag too.
  Spot().IsCleanerCollecting = true;
  Spot().ReleasePickable();
  EXPECT_FALSE(Spot().HasProduct() || Spot().IsExistGarbage || Spot().IsCleanerCollecting);
}

TEST_F(ZonesTest, AZoneWithoutAStationSaysSoAndStaysInert) {
  Spawn(
      R"({"at": [-12, 0, -12], "Collider": {"isTrigger": true}, "InventoryFeedingZone": {}, "InventoryCollectingZone": {}})");
  Play(0.5);
  // One error from each of the two zones. Half a second of frames must not repeat them.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace Tolvane
