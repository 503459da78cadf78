/*
 * Drives pickables through pools, flights and the hands of actors, and checks where each item ends
 * up. Every fixture test starts on a floor freshly entered by SetUp. Give hands an item over as a
 * flight that lasts some frames, so the tests Step a few frames to catch it in the air and Play
 * longer to let it land.
 */
#include <set>

#include "engine/assets/Model.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "support/GameplayTest.h"

namespace Tolvane {
namespace {

class InventoryTest : public GameplayTest {
 protected:
  void SetUp() override { EnterFloor(); }
};

// With MaxSize 0 the first release is still kept, and the second item is destroyed. The Step comes
// before the checks so that the destruction has taken effect when the references are tested.
TEST_F(InventoryTest, APoolKeepsOneMoreThanItsSizeAndForgetsThemWithTheScene) {
  PickablePool& pool = *Seeds().Pool;
  pool.MaxSize = 0;
  const engine::Ref<Pickable> first = pool.TakeFromPool(), second = pool.TakeFromPool();
  first->ReleaseToPool();
  second->ReleaseToPool();
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EnterFloor();
  EXPECT_EQ(pool.IdleCount(), 0);
  EXPECT_TRUE(pool.TakeFromPool().GetObject().IsActive());
}

TEST_F(InventoryTest, AFlightArcsToWhereItsFirstTargetStood) {
  engine::Object& target = Spawn(R"({"at": [4, 0, 0]})");
  Pickable& item = Seeds().Pool->TakeAt({0, 0, 0});
  // The target's place is taken when the flight begins. The second MoveTo, with duration 0, must
  // not redirect or finish a flight under way, and moving the target to x = 9 must not bend it.
  // Halfway, after 30 of 60 frames, the item is at x = 2 and 2 high.
  item.MoveTo(target, {}, {}, 1, false, false);
  item.MoveTo(At("Player"), {}, {}, 0, true, true);
  target.SetPosition({9, 0, 0});
  Step(30);
  EXPECT_LT(engine::Distance(item.GetObject().Position(), {2, 2, 0}), 0.01);
  Step(32);
  EXPECT_EQ(item.GetObject().Position(), engine::Vec3(4, 0, 0));
  EXPECT_EQ(item.GetObject().Parent(), &target);
  EXPECT_FALSE(item.GetObject().IsActive());
}

TEST_F(InventoryTest, AnItemReleasedInFlightComesBackAtRest) {
  Pickable& note = Give(Player(), Kind("cash"));
  Step(3);
  note.ReleaseToPool();
  // The pool must hand back the very same object, otherwise the test would not show that the old
  // flight is dead. A flight still running would drag the note away from {5, 0, 5}.
  ASSERT_EQ(&Kind("cash").Pool->TakeAt({5, 0, 5}), &note);
  Play(1);
  EXPECT_TRUE(note.GetObject().IsActive());
  EXPECT_EQ(note.GetObject().Position(), engine::Vec3(5, 0, 5));
}

TEST_F(InventoryTest, AnItemTakenOutOnItsWayInStaysTakenOut) {
  InventoryManager& actor = AddActor("Courier");
  for (const char* kind : {"cash", "seed_bag"}) {
    engine::Object& item = Give(actor, Kind(kind)).GetObject();
    Step(3);
    // Taken after three frames, the item is still flying in. The rest of that flight must neither
    // move it nor switch it off.
    ASSERT_TRUE(actor.TakePickable(Kind(kind)));
    const engine::Vec3 takenAt = item.Position();
    Play(1);
    EXPECT_TRUE(item.IsActive()) << kind;
    EXPECT_EQ(item.Position(), takenAt) << kind;
  }
}

TEST_F(InventoryTest, TheColumnClosesUpAfterATakeEvenOverAnItemInTheAir) {
  Give(Player(), Seeds());
  Play(1);
  Pickable& upper = Give(Player(), Flowers());
  Step(2);
  // The seeds leave from below while the flowers are in the air, so the flowers must land at local
  // zero and not in the second place they set out for.
  Player().TakePickable(Seeds());
  Play(1);
  EXPECT_EQ(upper.GetObject().LocalPosition(), engine::Vec3(0));
  EXPECT_EQ(upper.State(), PickableType::OnHand);
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("hold_potted_flower"));
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("place_Store1 Quib Bag"));
}

TEST_F(InventoryTest, ThePurchaseReplacesTheBoostAndTheLevelAddsToBoth) {
  EXPECT_EQ(Player().GetCapacity(), 2);
  Data().AddCarryBufferSeconds(60);
  EXPECT_EQ(Player().GetCapacity(), 3);
  Data().GlobalData.SetHasPurchasePermanentIncreaseCapacity(true);
  // Both rows fit 3 + 2 * bonus: 0.5 gives 4 and 1.5 gives 6. The timed boost is still running but
  // adds nothing on top of the purchase.
  for (const auto& [bonus, capacity] : {std::pair{0.5f, 4}, {1.5f, 6}}) {
    Data().GlobalData.PlayerLevelPersistData.SetPlayerLevelMultiplier(PlayerLevelRewardType::Carry, bonus);
    EXPECT_EQ(Player().GetCapacity(), capacity);
  }
  EXPECT_EQ(AddActor("Employee").GetCapacity(), 50);
}

TEST_F(InventoryTest, GarbageKeepsGoodsOutOfTheHandsButNotCashOutOfThePocket) {
  Give(Player(), Kind("garbage"));
  EXPECT_FALSE(Player().CanTakePickable(Seeds()));
  EXPECT_TRUE(Player().CanTakePickable(Kind("garbage")));
  EXPECT_TRUE(Player().CanTakePickable(Kind("cash")));
}

TEST_F(InventoryTest, ReleasingByTypeSparesTheNamedKind) {
  InventoryManager& actor = AddActor("Employee");
  Give(actor, Seeds(), 2);
  Give(actor, Flowers());
  actor.ReleaseType("potted_flower");
  EXPECT_EQ(Seeds().Pool->IdleCount(), 2);
  EXPECT_TRUE(actor.TakeRandomPickable()->Is(Flowers()));
  Give(actor, Kind("garbage"));
  // The flowers were taken just above, so only garbage is left, and a random take never offers
  // that.
  EXPECT_EQ(actor.TakeRandomPickable(), nullptr);
}

TEST_F(InventoryTest, ARandomLookShowsOneModelAndDrawsItsColoursApart) {
  std::set<std::string> models;
  std::set<std::pair<float, float>> schemes;
  // If the draws are even, 40 rounds miss one of the four colour pairs in about 4 of 100000 runs.
  for (int i = 0; i < 40; ++i) {
    const engine::Object& garbage = Kind("garbage").Pool->TakeFromPool().GetObject();
    const engine::Object& pair = Spawn(R"({"PickableRandomOutlook": {
      "configs": [{"RenderAndMatsList": [{"meshRenderer": "A", "materials": ["red"]}]},
                  {"RenderAndMatsList": [{"meshRenderer": "A", "materials": ["blue"]}]}],
      "config2s": [{"MatAndRendersList": [{"material": "red", "meshRenderers": ["B"]}]},
                   {"MatAndRendersList": [{"material": "blue", "meshRenderers": ["B"]}]}]},
      "children": [{"name": "A", "Model": "props/trash_bin"}, {"name": "B", "Model": "props/trash_bin"}]})");
    Step();
    const auto shown = garbage.GetAllInChildren<engine::Model>();
    ASSERT_EQ(shown.size(), 1u);
    models.insert(shown[0]->GetObject().Name());
    const auto redness = [&](const char* part) {
      return pair.Find(part)->Require<engine::Model>().Colors().begin()->second.r;
    };
    schemes.emplace(redness("A"), redness("B"));
  }
  EXPECT_EQ(models.size(), 3u);
  EXPECT_EQ(schemes.size(), 4u);
}

}  // namespace
}  // namespace Tolvane
