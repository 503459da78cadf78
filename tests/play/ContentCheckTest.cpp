/*
 * Checks the shipped content by loading it and by playing it. The ContentCheck tests load the
 * files and look up the texts and sounds that the game's sources name. The StoreCheck tests run
 * once for each store: they enter it, then complete its pads one after another while checking that
 * paths lead to each pad and, later, to the places where guests and staff stand. Popups are
 * cleared between steps, because the checks read the store as it stands at that moment.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "drive/Popups.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/assets/Model.h"
#include "engine/assets/ModelAsset.h"
#include "engine/core/Blueprint.h"
#include "engine/core/Template.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/Effect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/View.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/config/StoreLevelConfigDatabase.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/events/pass/HotelPassCollectPanel.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/interface/popups/PopCanvasPanelBase.h"
#include "game/progression/map/ChoseSceneCanvas.h"
#include "game/progression/offline/OfflineRewardCollectPanel.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/facilities/WaitingLine.h"
#include "game/store/staff/AreaManagerStaffCanvas.h"
#include "play/PlayTest.h"
#include "play/ShippedStores.h"

namespace Tolvane {
namespace {

using engine::Content;
using engine::Vec3;

using ContentCheck = PlayTest;

// The first group of each match of the pattern in the game's sources.
std::set<std::string> NamedInSources(const std::string& marker, const std::string& pattern) {
  // Compiled once, outside the loops over files and lines.
  const std::regex expression(pattern);
  std::set<std::string> names;
  // The sources are found relative to the shipped content folder; if they are not there, the
  // iterator throws and the test fails.
  for (const auto& file : std::filesystem::recursive_directory_iterator(Content::ShippedFolder() + "/../src/game")) {
    std::ifstream source(file.path());
    for (std::string line; file.is_regular_file() && std::getline(source, line);) {
      std::smatch match;
      // The plain search for the marker spares most lines the slower regex. The search stops at
      // the first match, so a line yields one name at most, and the set drops repeats.
      if (line.find(marker) != line.npos && std::regex_search(line, match, expression)) names.insert(match[1]);
    }
  }
  return names;
}

// Asset has to offer kFolder and be loadable through Content. A file that fails is reported and
// the loop goes on to the next.
template <class Asset>
void LoadEvery() {
  for (const std::string& path : Content::Instance().List(Asset::kFolder)) EXPECT_NO_THROW(Content::Load<Asset>(path));
}

TEST_F(ContentCheck, EveryFileLoads) {
  Content& content = Content::Instance();
  for (const std::string& scene : content.List("scenes")) EXPECT_NO_THROW(engine::Blueprint::BuildScene(scene));
  for (const std::string& icon : content.List("icons", ".svg")) EXPECT_NO_THROW(ui::Sprite::Load(icon));
  LoadEvery<engine::ModelAsset>();
  LoadEvery<engine::AnimationGraph>();
  LoadEvery<engine::Effect>();

  // A template that needs arguments, or objects round it, has been loaded by whoever names it.
  std::string everything;
  // Joins the raw text of these files, so that one search tells whether a template is named
  // anywhere in them.
  for (const std::string folder : {"scenes", "templates", "tables"}) {
    for (const std::string& path : content.List(folder)) everything += content.ReadFile(Content::FileOf(folder, path));
  }
  for (const std::string& path : content.List("templates")) {
    // The quotes belong to the search, so a path that is only part of a longer one does not count
    // as a use.
    if (everything.find("\"" + path + "\"") != everything.npos) continue;
    EXPECT_NO_THROW(engine::Template::Load(path)) << "no scene or template uses it, and it does not load by itself";
  }
}

TEST_F(ContentCheck, EveryTextAndSoundThatTheCodeNamesExists) {
  // Only keys written as literals are found: SetKey("Abc") yields Abc, while a key put together at
  // run time goes unseen.
  const auto keys = NamedInSources("Key(", R"re((?:GetTranslationByKey|SetKey)\("(\w+)"\))re");
  const auto sounds = NamedInSources("Sound", R"re((?:Sound\w*\(|Sound(?:Name)? = )"(\w+)")re");
  // If the patterns stopped matching the sources, the loops below would have nothing to check and
  // would pass.
  ASSERT_FALSE(keys.empty() || sounds.empty());
  for (const std::string& key : keys) EXPECT_TRUE(ui::Localization::Instance().Find(key)) << key;
  const std::string listed = Content::Instance().ReadFile("templates/store/sound.json");
  for (const std::string& sound : sounds) EXPECT_TRUE(listed.find("\"" + sound + "\"") != listed.npos) << sound;
}

// The parameter is the index of the store. Tests call Enter before using the other helpers, which
// work on the store the player is in.
class StoreCheck : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  static const std::vector<UnlockConfig>& Rows() { return ConfigManager::UnlockConfigDB().UnlockConfigs; }

  // Settles once before leaving, so that no popup stands in the way of the steps, and again on
  // arrival.
  void Enter() {
    Settle();
    Run(GoToShopSteps(GetParam()));
    Settle();
  }

  // Lets stars land and pads settle, and takes the plainest choice in every popup.
  void Settle() {
    rig.Wait(1.5);
    drive::BackOutToTheStore(rig, hand);
  }

  // Paths start from where the player stands now. A point counts as reached if the path is
  // complete and its last corner lies within the slack, measured on the ground without height. The
  // corner is read only when the path is complete.
  static void ExpectWalkable(Vec3 point, const std::string& what, float slack = 0.3f) {
    const engine::Path path = engine::Navigation::Instance().FindPath(drive::PlayerPosition(), point);
    const bool reached =
        path.complete && engine::Distance(engine::Flat(path.corners.back()), engine::Flat(point)) < slack;
    EXPECT_TRUE(reached) << what << " at " << point.x << " " << point.z << " cannot be walked to";
  }

  // Completes pads until none shows, looking at where each lies while it does.
  void BuyEverything() {
    // Ends after three looks in a row without a pad, since the next pads may take a while to show.
    // Any pad sets the count back to zero, and Settle runs between looks.
    for (int idle = 0; idle < 3; Settle()) {
      const auto pads = Store().unlockManager->ShowingUnlockers();
      idle = pads.empty() ? idle + 1 : 0;
      for (const Unlocker* pad : pads) {
        ExpectWalkable(pad->GetObject().Position(), "the pad of " + pad->ID());
        ExpectGoodsOnOffer(*pad);
        for (const Unlocker* other : pads) {
          const float apart = engine::Distance(pad->GetObject().Position(), other->GetObject().Position());
          // A pad is at distance zero from itself, so that pair is let through.
          EXPECT_TRUE(pad == other || apart > 1.5f)
              << "the pads of " << pad->ID() << " and " << other->ID() << " overlap";
        }
      }
      // Completes one pad a round and then asks for the list again, because buying changes which
      // pads show.
      if (!pads.empty()) Store().unlockManager->OnUnlock(pads[0]->branch(), pads[0]->order(), pads[0]->ID(), false);
    }
  }

  // Runs while the pad is showing, so each kind it asks for must already be stocked by an active
  // storage. Kinds are compared by address. The count check catches a required name that has no
  // definition beside it.
  static void ExpectGoodsOnOffer(const Unlocker& pad) {
    EXPECT_EQ(pad.RequiredPickableDefinitions.size(), pad.unlockConfig->RequiredPickableNames.size()) << pad.ID();
    for (const PickableDefinition* kind : pad.RequiredPickableDefinitions) {
      const auto stores = [&](const StorageShelf* storage) { return storage->GetPickableDefinition() == kind; };
      EXPECT_TRUE(std::ranges::any_of(Store().activeStorages, stores))
          << pad.ID() << " asks too early for " << kind->Name();
    }
  }

  // Meant for a store with everything bought, since it visits only the facilities that are there.
  // Serving points are used as given, while cleaner and waiting points are local to their object
  // and must be transformed first.
  static void ExpectServicePointsWalkable() {
    for (const Shelf* shelf : engine::World::Instance().FindAll<Shelf>()) {
      ExpectWalkable(shelf->GetStaffPointWorld(), "the staff point of " + shelf->ID);
      for (int i = 0; i < shelf->GetServingPointCount(); ++i) ExpectWalkable(shelf->GetServingPoint(i), shelf->ID);
    }
    for (const Counter* counter : Store().counters) ExpectWalkable(counter->GetServingPoint(), counter->ID);
    for (const Couch* couch : Store().couches) {
      for (int seat = 0; seat < couch->Length; ++seat) {
        ExpectWalkable(couch->GetServingPoint(seat), "a seat of " + couch->ID);
        ExpectWalkable(couch->GetObject().TransformPoint(couch->CleanerPoints[seat]),
                       "a cleaner's point of " + couch->ID);
      }
    }
    for (const WaitingLine* line : engine::World::Instance().FindAll<WaitingLine>()) {
      for (const Vec3 point : line->WaitingPoints)
        ExpectWalkable(line->GetObject().TransformPoint(point), line->ToString());
    }
    for (const auto* zone : engine::World::Instance().FindAll<Brimwork::DetectingZone>()) {
      // The middle of a zone may lie further from walkable ground than a standing point, so the
      // slack is wider here.
      ExpectWalkable(zone->GetObject().Position(), zone->ToString(), 0.8f);
    }
    for (const auto* zone : engine::World::Instance().FindAll<Brimwork::InventoryFeedingZone>()) {
      if (zone->isSpawinningCash) ExpectWalkable(zone->GetObject().Position(), zone->ToString(), 0.8f);
    }
  }

  // The scene save is cleared before the scene data is loaded, so the new cycle starts from the
  // cleared state. The rebirth itself acts on the current store, so the player must already be in
  // the store under test.
  void BeReborn() {
    PersistenceData& save = PersistenceData::Instance();
    save.ClearSceneSaveForReBirth(GetParam());
    save.CurrentStoreDataGlobal().RebirthStore();
    save.IncreaseRebirthCount(GetParam());
    save.DoLoadSceneData(GetParam());
    Run(GoToShopSteps(GetParam()));
    Settle();
  }

  // Lets the hand move the game on frame by frame through the same rig as the tests.
  drive::Hand hand{[this] { rig.Frame(); }};
};

TEST_P(StoreCheck, EveryRowHasItsTextAndItsIcon) {
  Enter();
  const auto& icons = Content::Load<IDtoSpriteScriptObject>("icons/unlocks").idToIconDictionary;
  for (const UnlockConfig& row : Rows()) {
    EXPECT_TRUE(ui::Localization::Instance().Find(row.Desc)) << row.BranchOrder << ": " << row.Desc;
    EXPECT_TRUE(icons.contains(row.UnlockIconName)) << row.BranchOrder << ": " << row.UnlockIconName;
  }
}

// One cycle for each threshold: the new store, then after one and after two rebirths. Buying
// everything must bring the store to exactly the level that the threshold asks for.
TEST_P(StoreCheck, EveryRowCanBeReachedAndWalkedToInEveryCycle) {
  Enter();
  const std::vector<int> thresholds = ConfigManager::StoreLevelConfigDatabase().StoreRebrithThresholds;
  ASSERT_EQ(thresholds.size(), 3u);
  for (std::size_t cycle = 0; cycle < thresholds.size(); ++cycle) {
    SCOPED_TRACE("after " + std::to_string(cycle) + " rebirths");
    if (cycle > 0) BeReborn();
    BuyEverything();
    for (const UnlockConfig& row : Rows()) {
      // Rows that open a new store are offered in the first cycle only, and in later ones they
      // must stay locked. All others must be unlocked every time.
      const bool isOffered = cycle == 0 || row.behaviour != UnlockConfig::UnlockBehaviour::UnlockNewStore;
      ASSERT_EQ(UnlockManager::IsUnlocked(row), isOffered) << row.BranchOrder << " " << row.ID;
    }
    EXPECT_EQ(Data().CurrentStoreLevel(), thresholds[cycle]);
    // Checked once, while the store is complete.
    if (cycle == 0) ExpectServicePointsWalkable();
  }
  EXPECT_EQ(rig.Errors(), 0);
}

TEST_P(StoreCheck, StandInsMakeWayForWhatIsBought) {
  const auto standIns = [] {
    return std::ranges::count_if(engine::World::Instance().FindAll<engine::Model>(), [](const engine::Model* model) {
      return model->GetObject().Name().ends_with("Site");
    });
  };
  Enter();
  EXPECT_GT(standIns(), 0);
  const Vec3 kit = engine::World::Instance().Find("#FirstShine")->Children().front()->Position();
  // No walkable ground may lie within 0.2 of the kit.
  EXPECT_FALSE(engine::Navigation::Instance().NearestPoint(kit, 0.2f)) << "paths must lead round it";
  BuyEverything();
  EXPECT_EQ(standIns(), 0);
  Run("console Save");
  Enter();
  EXPECT_EQ(standIns(), 0) << "after loading";
}

// A window may come up by itself under a finger that was on its way to something else, so each of them lets the
// first moment's taps go to nothing.
TEST_P(StoreCheck, EveryWindowTakesNoTapJustAfterItComesUp) {
  Enter();
  std::vector<const engine::Object*> windows;
  // The empty type_identity argument lets the compiler deduce Window. Inactive objects are
  // included because a closed window may be inactive.
  const auto collect = [&windows]<class Window>(std::type_identity<Window>) {
    for (const Window* window : engine::World::Instance().FindAll<Window>(engine::Inactive::Include))
      windows.push_back(&dynamic_cast<const engine::Component*>(window)->GetObject());
  };
  collect(std::type_identity<PopCanvasPanelBase>());
  collect(std::type_identity<ui::View>());
  collect(std::type_identity<OfflineRewardCollectPanel>());
  collect(std::type_identity<Pass::HotelPassCollectPanel>());
  collect(std::type_identity<AreaManagerStaffCanvas>());
  collect(std::type_identity<ChoseSceneCanvas>());
  EXPECT_GT(windows.size(), 15u);
  for (const engine::Object* window : windows) {
    const ui::Canvas* canvas = window->GetInParents<ui::Canvas>();
    // The canvas is either on or above the window, or else somewhere inside it.
    if (!canvas) canvas = window->GetInChildren<ui::Canvas>(engine::Inactive::Include);
    ASSERT_TRUE(canvas) << window->Path();
    // A canvas without a raycaster takes no taps and needs no settling time.
    if (canvas->raycaster) EXPECT_GT(canvas->settleSeconds, 0.2f) << window->Path();
  }
}

// Range leaves out its end, so this runs stores 0 to 3.
INSTANTIATE_TEST_SUITE_P(Shipped, StoreCheck, testing::Range(0, 4));

}  // namespace
}  // namespace Tolvane
