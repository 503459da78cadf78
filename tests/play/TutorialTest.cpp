#include <cstdlib>
#include <tuple>

#include <fmt/format.h>

#include "PlayTest.h"
#include "ShippedStores.h"
#include "drive/Lessons.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Framing.h"
#include "engine/core/EventBus.h"
#include "engine/core/Template.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Placement.h"
#include "game/gameplay/actors/UIJoystick.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/pickables/PickablePool.h"
#include "game/interface/hud/UIManager.h"
#include "game/interface/views/Payloads.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialModule_Arrow.h"

namespace Tolvane {
namespace {

class TutorialTest : public PlayTest {
 protected:
  // Where an element comes in the order of drawing the screen, bottommost first; none when it is not drawn.
  static std::optional<std::size_t> DrawnAt(const engine::Object& element) {
    const std::vector<ui::Placement> drawn = ui::Survey(ui::MainViewpoint());
    const auto at = std::ranges::find(drawn, &element, &ui::Placement::object);
    if (at == drawn.end()) return std::nullopt;
    return static_cast<std::size_t>(at - drawn.begin());
  }
};

bool MaskIsUp() { return UIManager::Instance()->TutorialHasAnyOpenMask(); }

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// The level-up popup's free doubling is the only thing that can be pressed, and pressing it frees the player.
TEST_F(TutorialTest, AMaskHoldsThePlayerToItsButtonAndLetsGoOncePressed) {
  Run("autoplay 300 until tutorial >= 9\nwait 3");
  ASSERT_TRUE(MaskIsUp());
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  EXPECT_THROW(Run("tap Collect"), drive::Failure);

  // Something over the button puts the tutorial's aids away until it has gone.
  engine::EventBus::Publish(AlertPayload{.Title = "Alert_Title", .Description = "Alert_Title", .OnOK = [] {}});
  Run("wait 0.4");
  EXPECT_FALSE(MaskIsUp());
  Run("tap OK\nwait 0.5");
  EXPECT_TRUE(MaskIsUp());

  Run("tap DoubleByAdvert\nwait 1");
  EXPECT_FALSE(MaskIsUp());
  EXPECT_EQ(Reading("tutorial"), 10);
  Run("wait 2");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

// Level 2 opens the pass, and its lesson comes once the first pad that wants goods is bought, which may have raised the
// shop to level 3: the lesson holds the player to its button, then to the first free reward, then to the elite track's
// offer. A restart with the pass shut leaves the player free, and the lesson picks up once it is opened again.
TEST_F(TutorialTest, ThePassLessonLeadsToTheFreeRewardAndTheEliteTrackAndWaitsOutARestart) {
  Run("autoplay 600 until tutorial >= 14\nwait 2.5");
  // The shelf's new look and the new level that the goods pad brought come first.
  AnswerTheWindows();
  ASSERT_TRUE(MaskIsUp());
  EXPECT_FALSE(UIJoystick::IsJoystickEnable());
  Run("tap StorePassButton\nwait 1.5");
  EXPECT_EQ(Reading("tutorial"), 15);
  EXPECT_TRUE(MaskIsUp());

  Run("restart\nwait 3");
  AnswerTheWindows();
  EXPECT_FALSE(MaskIsUp());
  Run("walk-to 0 -5\ntap StorePassButton\nwait 1.5");
  ASSERT_TRUE(MaskIsUp());
  Run("autoplay 5 until tutorial >= 16");
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("FirstCollectFreeStorePassReward"));
  Run("autoplay 5 until tutorial >= 17");
  EXPECT_TRUE(TutorialCommonTrigger::IsPublished("FirstOpenPreviewElitePass"));
  Run("autoplay 5\nexpect popups == 0\nexpect errors == 0");
  EXPECT_TRUE(UIJoystick::IsJoystickEnable());
}

// The words that send the player walking stay under the windows that a tap can open meanwhile: the shop, and what a
// purchase there gave.
TEST_F(TutorialTest, AWalkingHintDrawsUnderTheShopAndItsResult) {
  Run("service adverts fail\nwait 3\nconsole ShopUnlock\nwait 1");
  const engine::Object* words = Named("Hint_FirstSteps_TakeMoney").Find("Box/Panel/Words");
  ASSERT_TRUE(words && DrawnAt(*words));
  const std::pair<const char*, const char*> windows[] = {
      {"tap ShopButton\nwait 1.5", "ShopPanel"}, {"tap Buy\nwait 1\ntap StoreBuy\nwait 2", "ClaimPurchaseResultPanel"}};
  for (const auto& [steps, window] : windows) {
    Run(steps);
    const auto hint = DrawnAt(*words), over = DrawnAt(Named(window));
    ASSERT_TRUE(hint && over) << window;
    EXPECT_LT(*hint, *over) << window;
  }
}

// The first litter lies by the lounge's seats, high on the screen, where the words across the top would hide the arrow
// over it: the arrow comes out from under them, the camera bringing it down or the words going below.
TEST_F(TutorialTest, TheArrowOverTheFirstLitterComesOutFromUnderTheHint) {
  Run("service adverts fail\nautoplay 1500 until tutorial >= 23\nwait 2");
  ASSERT_TRUE(Shows("Guests leave litter behind. Pick it up."));
  const engine::Ref<engine::Object> arrow = Named("PickLitter").Find("Arrow");
  ASSERT_TRUE(arrow && arrow->IsActive());
  const engine::Vec3 seen = engine::Camera::Main()->WorldToViewport(arrow->Position());
  EXPECT_LT(seen.y, engine::ClearArea::Instance().max.y - 0.03f);
  // Above the floor or, where it would cover what it names there, below it between the buttons.
  const engine::ClearArea& clear = engine::ClearArea::Instance();
  EXPECT_TRUE(clear.max.y < 0.75f || clear.min.y > 0.25f) << "the hint takes its band from what the bars leave clear";
}

// The tasks lesson's words are read over the open tasks window and go with it: closed before the lesson is over, the
// window leaves the store bare.
TEST_F(TutorialTest, TheTasksLessonsWordsGoWithTheTasksWindow) {
  const std::string words = "Finish tasks for rewards, then tap Reward to collect them.";
  Run("autoplay 1500 until tutorial >= 20\nwait 1");
  AnswerTheWindows();
  Run("tap DailyTaskButton\nwait 1.5");
  EXPECT_TRUE(Shows(words));
  Run("tap DailyTasks/Window/Close\nwait 0.5");
  EXPECT_EQ(Reading("popups"), 0);
  EXPECT_FALSE(Shows(words));
  EXPECT_EQ(Reading("tutorial"), 21);
  Run("wait 4");
  EXPECT_EQ(Reading("tutorial"), 22);
  EXPECT_FALSE(Shows(words));
}

// The first takings fall short of the cashier's pad. While the pad wants more than the player holds, the lesson says
// how to earn the rest and how much that is, and it goes back to its own words once the money is there.
TEST_F(TutorialTest, APadThatWantsMoreMoneyThanThePlayerHoldsHasItsLessonSayHowToEarnIt) {
  Run("autoplay 600 until tutorial >= 8\nwait 2");
  ASSERT_TRUE(Named("Hint_FirstSteps_CashierPad").IsActive());
  const int price = 50;
  Run(fmt::format("console AddMoney {}\nwait 0.5", price - 10 - static_cast<int>(Reading("money"))));
  ASSERT_EQ(Reading("money"), price - 10);
  EXPECT_TRUE(Shows("Earn 10 more: fill the shelf, serve guests and take their cash."));
  Run("console AddMoney 6\nwait 0.5");
  EXPECT_TRUE(Shows("Earn 4 more: fill the shelf, serve guests and take their cash."));
  Run("console AddMoney 4\nwait 0.5");
  EXPECT_TRUE(Shows("Hire a cashier to serve guests for you."));
  // Paying part of the price on the pad leaves the rest to earn.
  Run("console NoMoney\nconsole AddMoney 30\nwalk-to Cashier_1\nwait 3");
  EXPECT_TRUE(Shows("Earn 20 more: fill the shelf, serve guests and take their cash."));
}

// A shelf on the way takes goods from a passing player, so he may reach a pad that wants them with fewer than he took.
// While the pad wants more than he carries, its lesson says how many more and where to get them.
TEST_F(TutorialTest, APadThatWantsMoreGoodsThanThePlayerCarriesHasItsLessonSayWhereToGetThem) {
  Run("autoplay 900 until goods_pads >= 1\nconsole AddMoney 1000\nwait 4");
  AnswerTheWindows();
  ASSERT_TRUE(Named("Hint_Goods_BagPad").IsActive());
  // Away from the flower stock just bought, which would fill his hands again.
  Run("walk-to 0 3");
  auto& hands = Player().Require<Brimwork::InventoryManager>();
  hands.ReleaseAll();
  Run("wait 0.5");
  EXPECT_TRUE(Shows("Bring 2 more from the seed stock. Shelves on the way take bags!"));
  // Meanwhile it points at the seed stock, and at the pad only once he has the bags.
  const engine::Object& stock = *engine::World::Instance().Find("/Storage_Seed_1");
  EXPECT_EQ(drive::ThingTheLessonPointsAt(), &stock);
  if (ui::FindTapTarget("Close").screenPoint) Run("tap Close\nwait 1");
  Run("walk-to -3.1 5.3");
  // Frame by frame, as the bags come into his hands, the words count what he holds.
  for (int frame = 0; frame < 90; ++frame) {
    rig.Frame();
    const int held = static_cast<int>(Reading("carrying"));
    const std::string words =
        held >= 2 ? "You have all that this pad wants. Stand on it to pay!"
                  : fmt::format("Bring {} more from the seed stock. Shelves on the way take bags!", 2 - held);
    ASSERT_TRUE(Shows(words)) << "frame " << frame << ", holding " << held;
  }
  ASSERT_EQ(Reading("carrying"), 2);
  const engine::Object* pointed = drive::ThingTheLessonPointsAt();
  ASSERT_TRUE(pointed && pointed->Get<Unlocker>());
  EXPECT_TRUE(pointed->Require<Unlocker>().UnlockNeedPickable()) << pointed->Path();
  Run("walk-to 0 5");
  hands.ReleasePickable(*hands.GetPickables().front());
  Run("wait 0.5");
  EXPECT_TRUE(Shows("Bring 1 more from the seed stock. Shelves on the way take bags!"));
  EXPECT_EQ(drive::ThingTheLessonPointsAt(), &stock);
}

// A pad that wants goods and cash takes each as it comes: the bags that he brings tick off its goods side while the
// cash is still to earn. Its lesson asks for what it still wants, goods first, then the cash, and for nothing once he
// holds it all, whether the bags are in his hands or already on the pad.
TEST_F(TutorialTest, APadThatWantsGoodsAndMoneyHasItsLessonAskForWhatItStillWants) {
  Run("autoplay 900 until goods_pads >= 1\nconsole AddMoney 1000\nwait 4");
  AnswerTheWindows();
  ASSERT_TRUE(Named("Hint_Goods_BagPad").IsActive());
  Unlocker* pad = nullptr;
  for (Unlocker* shown : InstanceManager::Instance()->unlockManager->ShowingUnlockers()) {
    if (shown->UnlockNeedPickable()) pad = shown;
  }
  ASSERT_TRUE(pad);
  ASSERT_EQ(pad->RequiredPickableDefinitions.size(), 1u);
  PickableDefinition& bags = *pad->RequiredPickableDefinitions.front();
  auto& hands = Player().Require<Brimwork::InventoryManager>();
  const int price = pad->RequiredResource() - pad->CollectedResource();
  ASSERT_GT(price, 1);
  const std::string earn = "Earn {} more: fill the shelf, serve guests and take their cash.";
  const std::string ready = "You have all that this pad wants. Stand on it to pay!";
  // Away from the racks and from the pad, with so much in hand.
  const auto holding = [&](int carried, int money) {
    Run("walk-to 0 3\nconsole NoMoney");
    if (money > 0) Run(fmt::format("console AddMoney {}", money));
    hands.ReleaseAll();
    for (int bag = 0; bag < carried; ++bag) hands.AddPickable(bags.Pool->TakeAt(Player().Position()));
    Run("wait 0.5");
  };
  struct Case {
    int carried;
    int money;
    std::string words;
  };
  const Case before[] = {
      {0, 0, "Bring 2 more from the seed stock. Shelves on the way take bags!"},
      {0, price, "Bring 2 more from the seed stock. Shelves on the way take bags!"},
      {1, price, "Bring 1 more from the seed stock. Shelves on the way take bags!"},
      {2, 0, fmt::format(fmt::runtime(earn), price)},
      {2, price - 1, fmt::format(fmt::runtime(earn), 1)},
      {2, price, ready},
  };
  for (const Case& now : before) {
    holding(now.carried, now.money);
    EXPECT_TRUE(Shows(now.words)) << now.carried << " bags and " << now.money << " in hand";
  }
  // He takes the bags onto the pad with no cash: its goods side ticks, and the cash is all that is left.
  holding(2, 0);
  Run(fmt::format("walk-to {}\nwait 2", pad->unlockConfig->ID));
  ASSERT_EQ(pad->MissingAmount(bags), 0);
  const Case after[] = {
      {0, 0, fmt::format(fmt::runtime(earn), price)},
      {0, price - 1, fmt::format(fmt::runtime(earn), 1)},
      {0, price, ready},
  };
  for (const Case& now : after) {
    holding(now.carried, now.money);
    EXPECT_TRUE(Shows(now.words)) << "the bags on the pad and " << now.money << " in hand";
  }
}

// The lesson on bringing goods comes with the first pad that wants them, whichever row that is: from the moment such
// a pad shows, its hint is up and its arrow points the way.
TEST_F(TutorialTest, TheFirstPadThatWantsGoodsIsTaughtWhileItShows) {
  Run("autoplay 900 until goods_pads >= 1");
  Unlocker* pad = nullptr;
  for (Unlocker* shown : InstanceManager::Instance()->unlockManager->ShowingUnlockers()) {
    if (shown->UnlockNeedPickable()) pad = shown;
  }
  ASSERT_TRUE(pad);
  const UnlockConfig& row = *pad->unlockConfig;
  // The lesson before may still hold the player: it is seen through as he would.
  for (int looks = 0; looks < 60 && !UnlockManager::IsUnlocked(row) && !Named("Hint_Goods_BagPad").IsActive();
       ++looks) {
    Run("autoplay 1");
  }
  ASSERT_FALSE(UnlockManager::IsUnlocked(row)) << row.ID << " was bought before its lesson came";
  EXPECT_TRUE(Named("Hint_Goods_BagPad").IsActive()) << row.ID;
  // At the pad once he holds all that it wants, and until then at the seed stock, where he gets the bags.
  const bool ready = Shows("You have all that this pad wants. Stand on it to pay!");
  const engine::Object* stock = engine::World::Instance().Find("/Storage_Seed_1");
  EXPECT_EQ(drive::ThingTheLessonPointsAt(), ready ? &pad->GetObject() : stock) << row.ID;
}

// A newcomer steers where the arrow on the ground points and nowhere else, closing what comes up on the way. That takes
// him where it leads without getting stuck or straying, round the shelves, the van and the walls that stand between.
template <class Parameter>
class ArrowFollowingTest : public PlayTest, public testing::WithParamInterface<Parameter> {
 protected:
  void FollowTheArrow(const drive::LessonWay& way, const std::string& what, const std::string& manner = "") {
    walks += engine::Navigation::Instance().FindPath(Player().Position(), way.target->Position()).Length() > 2;
    try {
      Run("follow-arrow 60" + manner);
    } catch (const drive::Failure& failure) {
      ADD_FAILURE() << what << ": " << failure.what();
    }
  }

  int walks = 0;
};

// An arrow at the player's feet, to be aimed by hand.
Quenby::TUTORIAL_SYSTEM::TutorialModule_PlayerArrow& AnArrowAtTheFeetOf(engine::Object& player) {
  const auto arrow = engine::Template::Parse(
      R"({"template": "tutorial/player_arrow", "with": {"target": ""}, "TutorialModule_PlayerArrow": {"Center": ""}})");
  auto& way = arrow.Instantiate().Require<Quenby::TUTORIAL_SYSTEM::TutorialModule_PlayerArrow>();
  way.Center = &player;
  return way;
}

struct LessonsOfAStore {
  int store;
  // Those that come before the garden shop's rebirth, which the bakery's last lessons wait for.
  int lessons;
};

using LessonWayTest = ArrowFollowingTest<LessonsOfAStore>;

// From wherever the lesson before left him.
TEST_P(LessonWayTest, SteeringWhereTheGroundArrowPointsReachesEveryLessonsTarget) {
  const auto [store, lessons] = GetParam();
  if (store > 0) Run(GoToShopSteps(store) + "\nwait 3");
  for (int lesson = 1; lesson <= lessons; ++lesson) {
    // The road to the next store costs more than the lessons before it earn.
    if (Named("TutorialManager").Find("Onward/NextStorePad") && lesson == lessons - 1) Run("console AddMoney 100000");
    Run(fmt::format("autoplay 900 until tutorial >= {}\nwait 1.5", lesson));
    if (const auto way = drive::WayTheLessonShows()) FollowTheArrow(*way, fmt::format("lesson {}", lesson));
  }
  EXPECT_GE(walks, 3);
  EXPECT_EQ(Reading("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(GardenAndBakery, LessonWayTest, testing::Values(LessonsOfAStore{0, 27}, LessonsOfAStore{1, 5}),
                         [](const auto& store) { return "Store" + std::to_string(store.param.store); });

// A store, and whether the player steers by eye: he glances at the arrow now and then and holds the stick a little
// off it in between, so that he rounds corners wide, and now and then he stops or strays aside. The arrow then must
// not send him one way round a wall or shelf and then back the other.
using GroundArrowTest = ArrowFollowingTest<std::tuple<int, bool>>;

// In a store that is all open, from every stock rack and shelf to every other.
TEST_P(GroundArrowTest, LeadsFromEveryRackAndShelfToEveryOther) {
  const auto [store, byEye] = GetParam();
  // The lessons stay away, so that no arrow of theirs shows.
  Data().GlobalData.IsDisableTutorial = true;
  Run(GoToShopSteps(store) + "\nwait 2\nconsole UnlockAll\nwait 6\nautoplay 5");
  auto& way = AnArrowAtTheFeetOf(Player());
  std::vector<engine::Ref<engine::Object>> places;
  for (const StorageShelf* rack : Store().activeStorages) places.emplace_back(rack->GetObject().Find("Spot"));
  for (const Shelf* shelf : Store().activeShelves) places.emplace_back(&shelf->GetObject());
  ASSERT_GE(places.size(), 4u);
  for (const auto& from : places) {
    for (const auto& to : places) {
      if (from == to) continue;
      Player().SetPosition(*engine::Navigation::Instance().NearestPoint(from->Position(), 3));
      way.Target = to;
      way.GetObject().SetActive(true);
      Run("wait 0.2");
      FollowTheArrow({engine::Vec3(0), true, to}, from->Path() + " to " + to->Path(), byEye ? " by-eye" : "");
      way.GetObject().SetActive(false);
    }
  }
  EXPECT_EQ(Reading("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, GroundArrowTest,
                         testing::Combine(testing::ValuesIn(ShippedStores()), testing::Bool()), [](const auto& info) {
                           return fmt::format("Store{}{}", std::get<0>(info.param),
                                              std::get<1>(info.param) ? "ByEye" : "");
                         });

// From the stock room outside, the seed stock stands just behind a wall. The way round by the yard and the way round by
// the greenhouse are as long as each other from a spot in the stock room's opening, and a way planned afresh from each
// side of it goes round its own side. A player who dithers there is shown one way round, whichever side of the spot he
// stands; once he has clearly taken the other, the arrow goes with him.
TEST_F(TutorialTest, TheGroundArrowKeepsToOneWayRoundWhileThePlayerDithersBetweenTwo) {
  Data().GlobalData.IsDisableTutorial = true;
  Run(GoToShopSteps(0) + "\nwait 2\nconsole UnlockAll\nwait 6");
  const engine::Vec3 target = Named("Storage_Seed_1").Find("Spot")->Position();
  engine::Navigation& navigation = engine::Navigation::Instance();
  // Which way round a fresh plan goes: by the yard, whose door lies south of the opening, or not.
  const auto byTheYard = [&](engine::Vec3 from) {
    const engine::Path path = navigation.FindPath(from, target);
    return std::ranges::any_of(path.corners, [](engine::Vec3 corner) { return corner.x < -7 && corner.z < 8.5f; });
  };
  std::optional<engine::Vec3> middle;
  for (float x = -8; x < -4.5f && !middle; x += 0.05f) {
    if (byTheYard({x, 0, 10.5f}) && !byTheYard({x + 0.05f, 0, 10.5f})) middle = engine::Vec3(x, 0, 10.5f);
  }
  ASSERT_TRUE(middle) << "the ways round meet nowhere in the opening";

  auto& way = AnArrowAtTheFeetOf(Player());
  way.Target = Named("Storage_Seed_1").Find("Spot");
  way.GetObject().SetActive(true);
  const auto shownAt = [&](engine::Vec3 at) {
    Player().SetPosition(*navigation.NearestPoint(at, 1));
    for (int frame = 0; frame < 3; ++frame) rig.Frame();
    return engine::Normalized(engine::Flat(way.GetObject().Forward()));
  };
  const engine::Vec3 first = shownAt(*middle);
  for (int step = 0; step < 20; ++step) {
    const engine::Vec3 at = *middle + engine::Vec3(step % 2 ? 0.4f : -0.4f, 0, 0.1f * static_cast<float>(step % 5 - 2));
    EXPECT_GT(glm::dot(shownAt(at), first), 0) << "sent the other way round at " << at.x << " " << at.z;
  }
  // Walking off one way, then the other.
  for (const float side : {1.0f, -1.0f}) {
    for (float x = 0; x <= 2.5f; x += 0.1f) shownAt(*middle + engine::Vec3(side * x, 0, 0));
    const engine::Vec3 there = *middle + engine::Vec3(side * 2.5f, 0, 0);
    EXPECT_EQ(byTheYard(there), side < 0);
    const engine::Path fresh = navigation.FindPath(there, target);
    ASSERT_GE(fresh.corners.size(), 2u);
    EXPECT_GT(glm::dot(shownAt(there), engine::Normalized(fresh.corners[1] - fresh.corners[0])), 0.7f)
        << "the arrow does not follow the player " << (side < 0 ? "to the yard" : "into the greenhouse");
  }
}

// A new game on its own seed. QUIB_TUTORIAL_MONKEY_SECONDS and QUIB_TUTORIAL_MONKEY_SEEDS give the full run: 1800
// seconds on each of 10 seeds.
class TutorialMonkeyTest : public testing::TestWithParam<int> {
 protected:
  void Run(const std::string& steps) {
    std::istringstream lines(steps);
    drive::Script(rig).Run(lines, "steps");
  }

  platform::local::TemporaryFolder dataFolder;
  drive::Rig rig{{.dataFolder = dataFolder.Path(),
                  .contentFolder = engine::Content::ShippedFolder(),
                  .seed = static_cast<std::uint64_t>(GetParam()),
                  .developer = true},
                 engine::SimulatedClock::kDefaultStart,
                 {}};
};

TEST_P(TutorialMonkeyTest, RandomInputFromANewGameLeavesNoMaskBehindAndTheStickWalks) {
  Run(fmt::format("monkey {}", FromEnvironment("QUIB_TUTORIAL_MONKEY_SECONDS", 90)));
  // Whatever lesson the monkey left open, a player who does as it asks walks again. A lesson that has only just come
  // up gets a moment more, as does one that comes up while the camera shows a new pad (which it holds).
  Run("autoplay 10");
  for (int more = 0; more < 3 && (MaskIsUp() || !UIJoystick::IsJoystickEnable()); ++more) Run("autoplay 3");
  EXPECT_FALSE(MaskIsUp());
  Run("walk-to 0 -5\nexpect errors == 0");
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMonkeyTest,
                         testing::Range(1, 1 + FromEnvironment("QUIB_TUTORIAL_MONKEY_SEEDS", 2)));

}  // namespace
}  // namespace Tolvane
