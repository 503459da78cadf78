#include "engine/core/Content.h"
#include "engine/core/EventBus.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/boot/AssetSteps.h"
#include "game/boot/CameraPostProcessManager.h"
#include "game/boot/DynamicResolution.h"
#include "game/boot/GlobalInstanceManager.h"
#include "game/boot/SceneLoader.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/GlobalConfigManager.h"
#include "game/data/service/ReportService.h"
#include "game/data/variables/IntVariable.h"
#include "game/progression/map/Rebirth.h"
#include "game/services/Platform.h"
#include "game/services/adverts/DebugController.h"
#include "game/services/cloud_save/OnSwitchSceneLoad.h"
#include "game/tutorial/TutorialUnlockerPayload.h"
#include "platform/local/LocalDevice.h"
#include "play/services/BootTest.h"

namespace Tolvane {
namespace {

using Ovra::DataBase::ReportService;

class StartUpTest : public BootTest {
 protected:
  // Replaces the file that stands for the remote answer. The boot that follows reads it, so
  // calling this after Boot changes nothing in that boot.
  void Serve(const std::string& remoteConfig) {
    platform::local::ReplaceFile(DataFolder() / "remote-config.json", remoteConfig);
  }
  // The cast is unchecked: it holds only as long as the tests run on the local platform.
  static auto& Device() { return static_cast<platform::local::LocalDevice&>(Platform().device); }
  // The key goes down and up before any frame runs, so the game has to notice a press that is
  // already over. The two frames stepped here count towards the time between presses.
  void PressBack() {
    engine::Input::Instance().SetKey(engine::Key::Escape, true);
    engine::Input::Instance().SetKey(engine::Key::Escape, false);
    Step(2);
  }
};

TEST_F(StartUpTest, TheStoreVisitedLastOpens) {
  Boot();
  EXPECT_EQ(Scene(), "Store0");
  // The switch passes through a scene of its own: that one shows after a single frame, the store
  // within 30 more. The second Boot then opens Store1 without being told, from the visit that was
  // recorded.
  OnSwitchSceneLoad::SwitchTo(ConfigManager::LevelMapperConfigDatabase().GetLevelMapperConfig(1));
  Step();
  EXPECT_EQ(Scene(), "SwitchScene");
  Step(30);
  EXPECT_EQ(Scene(), "Store1");
  Boot();
  EXPECT_EQ(Scene(), "Store1");
  EXPECT_THAT(errors, testing::IsEmpty());
}

// Sign-in and remote-config stand in both lists: an answer of failure lets the boot go on, while
// no answer holds it. The network is the one service here whose plain failure holds it too.
TEST_F(StartUpTest, OnlyTheNetworkAndAnswersThatNeverComeHoldTheBoot) {
  for (const char* service : {"http", "sign-in", "saved-games", "adverts", "advertising-id", "app-services",
                              "remote-config", "event-analytics", "tracking", "attribution"}) {
    Boot({{service, "fail"}});
    EXPECT_EQ(Scene(), "Store0") << service;
  }
  for (const auto& [service, mode] : Modes{{"network", "fail"}, {"sign-in", "hang"}, {"remote-config", "hang"}}) {
    Boot({{service, mode}});
    EXPECT_EQ(Scene(), "Booting") << service;
  }
}

TEST_F(StartUpTest, AStoreThatCannotBeLoadedFailsTheLastStep) {
  // With the sign-in hanging, the start does not reach its own store load, so the Load below is
  // the only one.
  Launch({{"sign-in", "hang"}});
  Step(5);
  // The scene parses as JSON but names a part that does not exist, so the failure comes from
  // building its object and not from reading the file.
  engine::Content::Instance().Put("scenes/Store1.json", R"({"objects": [{"name": "Broken", "NoSuchPart": {}}]})");
  Data().GlobalData.LastVisitStoreIndex = 1;
  std::string outcome;
  // The load happens in the frame stepped next. The exception leaves that Step, and the failure
  // callback has run by then, so whoever waits on the loader still hears of it.
  engine::World::Instance().FindFirst<SceneLoader>()->Load([&] { outcome = "success"; }, [&] { outcome = "failure"; });
  EXPECT_THROW(Step(), engine::ContentError);
  EXPECT_EQ(outcome, "failure");
  EXPECT_TRUE(Logged("store 1"));
}

// The start opens only a main store. A record that names any other was not written by the game.
TEST_F(StartUpTest, ALastVisitThatNamesNoMainStoreOpensTheHomeStore) {
  // Store 3 exists, but as the rebirth test below shows it is not held to a main store's limit.
  // Being a known store is therefore not enough to be opened at the start.
  for (const int lastVisit : {4, 5, 99, -1, 3}) {
    SCOPED_TRACE(lastVisit);
    Launch({{"sign-in", "hang"}});
    Step(5);
    Data().GlobalData.LastVisitStoreIndex = lastVisit;
    engine::World::Instance().FindFirst<SceneLoader>()->Load([] {}, [] {});
    Step(30);
    EXPECT_EQ(Scene(), "Store0");
    // The record itself is put back to 0, and quietly: no error is logged for it.
    EXPECT_EQ(Data().GlobalData.LastVisitStoreIndex, 0);
    EXPECT_THAT(errors, testing::IsEmpty());
  }
}

// A main store is reborn twice at most; a festival store as often as its market comes round. A record that claims more
// for a main store was not written by the game, and the store is held to the rebirths it can have.
TEST_F(StartUpTest, AMainStoreIsNeverRebornPastItsLimit) {
  // The save writes the numbers as they were set, and the next boot corrects them: 5 becomes 2 for
  // store 0, while 40 stays for store 3.
  Boot();
  Data().GetStoreDataGlobalByIdx(0).RebirthLevel = 5;
  Data().GetStoreDataGlobalByIdx(3).RebirthLevel = 40;
  Command("Save");
  Boot();
  EXPECT_EQ(Data().GetRebirthCount(0), 2);
  EXPECT_EQ(Data().GetRebirthCount(3), 40);
  EXPECT_TRUE(Logged("Store 0 was saved with 5 rebirths"));

  // Clearing the errors leaves only what the refused rebirth logs. The refusal must also leave the
  // count at 2.
  errors.clear();
  EXPECT_FALSE(PerformRebirth(0));
  EXPECT_EQ(Data().GetRebirthCount(0), 2);
  EXPECT_TRUE(Logged("Store 0 has had all its rebirths"));
}

TEST_F(StartUpTest, StaticResourcesLoadOnceARunAndSucceedWithoutTheirFile) {
  Boot();
  // Two separate trees share what was loaded in this run. In the first pass the child step is run;
  // in the second it stays unloaded, yet the outer step reports itself loaded both times.
  for (const bool isFirst : {true, false}) {
    const engine::Object& tree = Spawn(R"({"StaticResourceLoader": ".",
        "LoadableLoader": {"loadable": {"step": "File"}}, "children": [{"name": "File", "ResourceAssetLoader": "none"}]})");
    auto& step = tree.Require<StaticResourceLoader>();
    step.Load();
    EXPECT_TRUE(step.IsLoaded());
    EXPECT_EQ(tree.GetInChildren<ResourceAssetLoader>()->IsLoaded(), isFirst);
  }
}

TEST_F(StartUpTest, TheLevelBooterWaitsForItsVariableAndCountsFromOne) {
  Boot();
  // The table gives the variable no runtime value, so the booter has nothing to act on and five
  // frames later the scene is still Store0.
  engine::Content::Instance().Put("tables/level.json", "{}");
  Spawn(R"({"GameBooter": {"_currentLevel": "level", "loadOnStart": true}})");
  Step(5);
  EXPECT_EQ(Scene(), "Store0");
  // Load hands back the variable that the booter is waiting on, so the value set here reaches it.
  // A value of 0 opens Store1, not Store0.
  engine::Content::Load<Brimwork::Data::IntVariable>("level").SetRuntimeValue(0);
  Step(5);
  EXPECT_EQ(Scene(), "Store1");
}

TEST_F(StartUpTest, MalformedRemoteValuesAreLoggedAndTheBuiltInOnesStay) {
  Boot();
  // Kept as text before any bad answer is served, so every later boot can be compared with the
  // configuration the game came with.
  const std::string authored = GlobalConfigManager::Instance()->activityPeriodConfig.GetJson();
  // The first three answers are sound JSON around one bad value, so only the parser of that value
  // complains. The last is cut short itself, which fails the whole fetch.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"activity_period_config": "{oops"})", "GetActivityPeriodConfig"},
      {R"({"activity_period_config": {}})", "GetActivityPeriodConfig"},
      {R"({"report_config": {"level": 3}})", "ParseReportConfig"},
      {R"({"report_config")", "FetchRemoteConfig was unsuccessful"}};
  for (const auto& [served, complaint] : cases) {
    SCOPED_TRACE(served);
    errors.clear();
    Serve(served);
    Boot();
    EXPECT_EQ(Scene(), "Store0");
    EXPECT_TRUE(Logged(complaint));
    EXPECT_EQ(GlobalConfigManager::Instance()->activityPeriodConfig.GetJson(), authored);
    EXPECT_EQ(ReportService::Instance().ReportLevel(), Analytics::ReportLevel::Basic);
  }
}

// `settings` is read at the start, so each id needs its own Boot. Its text ends in a comma because
// it is spliced in among other JSON members. Of the ids tried, only `tester` switches debugging
// on.
TEST_F(StartUpTest, TheDebugListNeedsAnAdvertisingIdThatItNames) {
  Serve(R"({"debug_config": {"debug_device_id_list": ["", "tester"]}})");
  for (const std::string id : {"", "stranger", "tester"}) {
    settings = R"("device": {"advertisingId": ")" + id + R"("},)";
    Boot();
    EXPECT_EQ(ReportService::Instance().DebugEnable(), id == "tester") << id;
  }
}

TEST_F(StartUpTest, ALowTierDeviceRunsNarrowAndSlow) {
  settings = R"("device": {"graphicsMemoryMb": 512},)";
  Launch();
  engine::Screen& screen = engine::Screen::Instance();
  // The window gets its size after the launch and before the frames that settle the scale. A third
  // of 1080 by 2400 is 360 by 800, and the physics step of 0.05 s makes 20 steps a second.
  screen.Fit(1080, 2400);
  Step(30);
  EXPECT_EQ(screen.Size(), engine::Vec2(360, 800));
  EXPECT_EQ(screen.targetFrameRate, 30);
  EXPECT_FLOAT_EQ(GlobalInstanceManager::Instance()->lowScreenScale, 1.f / 3);
  EXPECT_EQ(engine::Time::FixedDelta(), 0.05f);
  const auto& render = engine::State<engine::RenderSettings>();
  EXPECT_EQ(render.qualityLevel, 1);
  EXPECT_FALSE(render.IsActive(engine::RenderSettings::kAmbientOcclusion));
}

// At 60 frames a second the second press comes 20 frames (0.33 s) after the first and is ignored,
// so the question stays open. The third comes 52 frames (0.87 s) after the first, and 32 (0.53 s)
// after the ignored one, so it counts and closes the question without quitting.
TEST_F(StartUpTest, TheBackKeyAsksBeforeLeavingAndWaitsHalfASecondBetweenPresses) {
  const auto canLeave = [] { return Shows("Leave the game?"); };
  Boot();
  PressBack();
  Play(0.3);
  PressBack();
  Play(0.5);
  EXPECT_TRUE(canLeave());
  PressBack();
  Play(0.6);
  EXPECT_FALSE(canLeave());
  EXPECT_FALSE(engine::World::Instance().QuitRequested());

  PressBack();
  Play(0.5);
  Tap("OK");
  EXPECT_TRUE(engine::World::Instance().QuitRequested());
}

TEST_F(StartUpTest, TheReviewIsAskedAtItsPadUntilItHasWorked) {
  // Publishes one payment, gives the game five frames to ask, and tells whether the review is now
  // on record.
  const auto reviewedAfter = [&](const TutorialUnlockerPayload& paid) {
    engine::EventBus::Publish(paid);
    Step(5);
    return Data().GlobalData.IsStoreReviewed;
  };
  const TutorialUnlockerPayload trigger{.branch = 1, .order = 110, .ID = "Shelf_Plant_2"};
  // A failed review leaves the record unset, so the same pad asks again later. The payload in
  // between has the same branch and order but another ID, which shows that the ID matters.
  Boot({{"review", "fail"}});
  EXPECT_FALSE(reviewedAfter(trigger));
  SetMode("review", "succeed");
  EXPECT_FALSE(reviewedAfter({.branch = 1, .order = 110, .ID = "Another"}));
  EXPECT_TRUE(reviewedAfter(trigger));
}

TEST_F(StartUpTest, HelpersMakeAndActivateObjectsAsTheyWake) {
  Boot();
  // The loader sits on an inactive child, so it can only run once its parent has activated it. No
  // frame is stepped before the search, so both happen within Spawn. The object made has a root of
  // its own, not the helper.
  const engine::Object& helper = Spawn(R"({"StartToActivateGoes": {"_goes": ["Dormant"]},
      "children": [{"name": "Dormant", "active": false,
                    "AssetReferenceLoader": {"assetReferences": [{"name": "Made", "LanguageInitialize": {}}]}}]})");
  const auto* made = engine::World::Instance().FindFirst<Misc::LanguageInitialize>();
  ASSERT_TRUE(made);
  EXPECT_NE(&made->GetObject().Root(), &helper);
}

TEST_F(StartUpTest, TheRenderScaleFollowsFrameTimingsOnlyWhereThereAreAny) {
  const auto scale = [] { return engine::State<engine::RenderSettings>().bufferScale; };
  Boot();
  EXPECT_FALSE(Ovra::Util::DynamicResolution::IsEnabled());
  EXPECT_EQ(scale(), 1);

  Launch();
  // Presented at 2 but completed at 1, the frame counts as unfinished, so its 40 ms must not move
  // the scale. The same 40 ms without those times brings it down to 0.6.
  Device().frameTiming = {.gpuMs = 40, .presentedAt = 2, .completedAt = 1};
  Step(5);
  EXPECT_EQ(scale(), 1) << "an unfinished frame is no sample";
  Device().frameTiming = {.gpuMs = 40};
  Step(5);
  EXPECT_FLOAT_EQ(scale(), 0.6f);
  // Switching it off settles the scale at 0.8, neither where the timings left it nor back at 1.
  Ovra::Util::DynamicResolution::Disable();
  Step(5);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
}

TEST_F(StartUpTest, AHardShakeFlipsTheDeveloperTools) {
  Boot();
  ReportService::Instance().SetDebugEnable(true);
  Spawn(R"({"DebugController": {}})");
  // The threshold lies between 1.9 and 2.2: the first jolt leaves the tools shown, and each of the
  // other two flips them. Five seconds at rest before each jolt keep one from running into the
  // next.
  for (const auto& [jolt, shown] : {std::pair{1.9f, true}, {2.2f, false}, {2.2f, true}}) {
    Device().acceleration = {};
    Play(5);
    Device().acceleration = {jolt, 0, 0};
    Step();
    EXPECT_EQ(DebugController::DebugEnable(), shown) << jolt;
  }
}

TEST_F(StartUpTest, TheShaderListAddsUpInactiveObjectsToo) {
  Boot();
  // Inactive, so a search of active objects alone would miss it and the Model line would be
  // absent. The file is compared whole, so its order and line ends matter too.
  Spawn(R"({"active": false, "Model": {"model": "goods/seed_bag", "castShadows": true}})");
  Command("FindAllShaderKeywords");
  EXPECT_EQ(platform::local::ReadFile(DataFolder() / "shader.txt"), "Interface:\nModel:,SHADOW_CASTER\n");
}

}  // namespace
}  // namespace Tolvane
