/*
 * Lets a fully built and staffed store run on its own for several ten-minute stretches, as a
 * separate test for each shipped store. The store is opened and staffed first. Time then passes in
 * five-second slices, each of which adds up the money paid and then looks for people who stand
 * still or inside one another. The fixture carries those findings from slice to slice, while
 * objects and caught thieves are counted once a stretch. Income and growth are judged at the end,
 * because stretches are measured against each other.
 */
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/Object.h"
#include "engine/navigation/NavAgent.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/interface/popups/PopPanelManager.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemManager.h"
#include "game/store/staff/CleanBot.h"
#include "game/store/staff/Cleaner.h"
#include "game/store/thieves/Patrol.h"
#include "game/store/thieves/TheftReport.h"
#include "play/PlayTest.h"
#include "play/ShippedStores.h"

namespace Tolvane {
namespace {

// Ten-minute stretches: two hours' worth takes QUIB_UNATTENDED_STRETCHES=12. A share of that by default, and fewer
// where every frame costs many times as much.
int Stretches() {
  // Text that is no number becomes 0 and is raised to 2. At least two stretches are needed, since
  // the last object count is compared with an earlier one: of 2 stretches the first, of 3 the
  // second, of 12 the sixth.
  if (const char* stretches = std::getenv("QUIB_UNATTENDED_STRETCHES")) return std::max(2, std::atoi(stretches));
  return __has_feature(address_sanitizer) ? 2 : 3;
}
constexpr int kStretchSeconds = 600;
// In seconds of play. With a look every 5 seconds, someone who has not moved fails the test at the
// 48th look in a row.
constexpr int kLongestStandstill = 240;
// Nearer than this, two heads are plainly inside each other.
constexpr float kOverlap = 0.45f;

class UnattendedStoreTest : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  // The spot where a person was last seen to have moved to, and the time spent there since.
  struct Standstill {
    engine::Vec3 place;
    int seconds = 0;
  };

  // Store 0 needs neither unlocking nor a journey. The store is checked before anyone is hired,
  // because the shop items are chosen for the current store. A failed check returns from this
  // method alone, so the caller has to look for it.
  void BuildEverything(int store) {
    if (store != 0) {
      Data().SetSceneLocked(store, false);
      Run(GoToShopSteps(store));
    }
    Run("wait 10\nconsole AddStar 10000\nautoplay 5\nconsole UnlockAll\nwait 2");
    AnswerTheWindows();
    ASSERT_EQ(Reading("store"), store);
    HireEveryone();
  }

  // Everyone the shop sells to this store, each bought alone as a player would, for nothing.
  void HireEveryone() {
    ShopItemManager& shop = *ShopItemManager::Instance();
    // Ids are gathered first and bought afterwards, so that no purchase happens while the shop's
    // list is being walked.
    std::vector<std::string> helpers;
    for (const ShopItem& item : shop.ShopItems()) {
      // Bundles with several contents are passed over, and so are items that name no store to be
      // displayed in.
      if (item.originalContents.size() != 1 || item.displayStore.empty()) continue;
      if (!item.CanDisplayInStore(ConfigManager::CurrentStoreIndex())) continue;
      const ShopItemContentType kind = item.originalContents.front().type;
      if (kind == ShopItemContentType::areaManager || kind == ShopItemContentType::cleanBot ||
          kind == ShopItemContentType::patrol) {
        helpers.push_back(item.id);
      }
    }
    for (const std::string& id : helpers) shop.Purchase(*shop.GetShopItemByID(id), {}, true);
    Run("wait 5");
    AnswerTheWindows();
    Run("wait 5");
    hired = static_cast<int>(Reading("hired"));
  }

  // Thieves caught so far, by the guard or the player.
  int ThievesCaught() const {
    int caught = 0;
    // The whole log is read again on each call, so the result is a running total and not the catch
    // of one stretch. Without a log it is 0.
    std::ifstream lines(dataFolder.Path() / "analytics" / "events.jsonl");
    for (std::string line; std::getline(lines, line);) {
      const engine::Json entry = engine::Json::Parse(line);
      if (entry.At("call") != "event" || entry.At("name") != "steal_action_finish") continue;
      // The comparison adds 1 for each outcome other than GotAway, whoever did the catching.
      caught += entry.At("values").At("i_steal_result").AsNumber() != static_cast<int>(TheftOutcome::GotAway);
    }
    return caught;
  }

  // Takes the objects that make up cash, inactive ones included, off the world's total. Cash left
  // lying would otherwise look like objects piling up.
  static int ObjectsBesidesMoney() {
    int count = engine::World::Instance().ObjectCount();
    for (const Pickable* item : engine::World::Instance().FindAll<Pickable>(engine::Inactive::Include)) {
      if (item->Definition().IsCash) item->GetObject().Walk(engine::Inactive::Include, [&](auto&) { --count; });
    }
    return count;
  }

  // What guests paid onto the floor, whatever thieves took off it.
  int TakingsOver(int seconds) {
    const auto onFloor = [] { return Data().CurrentStoreDataGlobal().GetStorageMoney(); };
    int takings = 0;
    for (int frame = 0; frame < seconds / drive::Rig::kFrame; ++frame) {
      const int before = onFloor();
      rig.Frame();
      // Only rises count, frame by frame. If the floor holds 100, 130, 110 and then 125, the
      // takings are 30 + 0 + 15 = 45, though the floor has gained just 25.
      takings += std::max(0, onFloor() - before);
    }
    return takings;
  }

  // Must be told the play time since the last call, as it is added to each person's standstill.
  void WatchForStandstills(int seconds) {
    std::map<int, Standstill> watched;
    for (const engine::NavAgent* agent : engine::World::Instance().FindAll<engine::NavAgent>()) {
      const engine::Object& person = agent->GetObject();
      const auto* cleaner = person.Get<Brimwork::Workers::Cleaner>();
      // Idle cleaners and bots and inactive guards may stand where they are. Skipping them also
      // drops them from the new map, so their time starts from nothing once they are at work
      // again.
      if (cleaner && cleaner->State() == Brimwork::Workers::Cleaner::CleanerState::Idle) continue;
      const auto* bot = person.Get<Brimwork::Workers::CleanBot>();
      if (bot && bot->State() == Brimwork::Workers::CleanBot::CleanBotState::Idle) continue;
      const auto* guard = person.Get<Patrol>();
      if (guard && guard->CurrentState() == Patrol::State::Deactive) continue;
      Standstill& standstill = watched[person.Id()] = standstills[person.Id()];
      standstill.seconds += seconds;
      // The place is replaced only after a move of more than a centimetre, so slow creeping adds
      // up against the old place until it counts as movement. The new entry starts again at 0
      // seconds.
      if (engine::Distance(standstill.place, person.Position()) > 0.01f) standstill = {person.Position()};
      ASSERT_LT(standstill.seconds, kLongestStandstill)
          << person.Path() << " is stuck at " << standstill.place.x << ", " << standstill.place.z;
    }
    // People who were not met this time are forgotten here, so the map does not grow with every
    // guest who has come and gone.
    standstills = std::move(watched);
  }

  // Counts people, not pairs: two who stand inside each other add 2 to the overlaps. With 20
  // people about, each look adds 20 sightings.
  void WatchForOverlaps() {
    const auto people = engine::World::Instance().FindAll<engine::NavAgent>();
    for (const engine::NavAgent* person : people) {
      ++sightings;
      overlaps += std::ranges::any_of(people, [&](const engine::NavAgent* other) {
        return other != person &&
               engine::Distance(other->GetObject().Position(), person->GetObject().Position()) < kOverlap;
      });
    }
  }

  int sightings = 0;
  int overlaps = 0;
  int hired = 0;
  std::map<int, Standstill> standstills;
};

TEST_P(UnattendedStoreTest, KeepsSellingSteadilyWithNobodyStuckAndNothingPilingUp) {
  ASSERT_NO_FATAL_FAILURE(BuildEverything(GetParam()));
  const int stretches = Stretches();
  std::vector<int> takings;
  std::vector<int> objects;
  std::vector<int> caught;
  for (int stretch = 0; stretch < stretches; ++stretch) {
    // The reference stays valid because nothing else is appended to the takings until the next
    // stretch.
    int& taken = takings.emplace_back();
    for (int seconds = 0; seconds < kStretchSeconds; seconds += 5) {
      taken += TakingsOver(5);
      ASSERT_NO_FATAL_FAILURE(WatchForStandstills(5));
      WatchForOverlaps();
    }
    objects.push_back(ObjectsBesidesMoney());
    caught.push_back(ThievesCaught());
  }
  RecordProperty("takings", testing::PrintToString(takings));
  RecordProperty("objects", testing::PrintToString(objects));
  RecordProperty("overlapping", testing::PrintToString(1.0 * overlaps / sightings));
  RecordProperty("hired", hired);
  RecordProperty("thieves_caught", testing::PrintToString(caught));
  EXPECT_GT(hired, 0);
  // At most a small share may overlap: of 2400 sightings, fewer than 48. With no sightings at all
  // this fails too, as 0 is not less than 0.
  EXPECT_LT(overlaps, 0.02 * sightings);
  // Every stretch has to bring in more than 60% of the best one: if that took 1000, each must
  // exceed 600. A store that sells nothing fails as well.
  EXPECT_THAT(takings, testing::Each(testing::Gt(0.6 * std::ranges::max(takings))));
  // Pools grow to the busiest moment so far, which comes ever more rarely.
  EXPECT_LT(objects.back(), 1.1 * objects[(stretches - 1) / 2]) << testing::PrintToString(objects);
}

INSTANTIATE_TEST_SUITE_P(Stores, UnattendedStoreTest, testing::ValuesIn(ShippedStores()));

}  // namespace
}  // namespace Tolvane
