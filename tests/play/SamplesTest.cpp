/*
 * Runs the developer's sample scene and its tester components through scripted steps, then checks
 * what they leave in the log book, on the event bus, on the screen and in the saves. Tests on the
 * SamplesTest fixture start with the Samples scene loaded over the game, while those on
 * SamplesInAStoreTest do without that scene and create the tester or service they need themselves.
 * Results arrive over several frames, so a step that starts something is mostly followed by a wait
 * before the check.
 */
#include "engine/core/EventBus.h"
#include "engine/core/World.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/debug/EditorTestGameServices.h"
#include "game/debug/LogBook.h"
#include "game/debug/SamplePanels.h"
#include "game/debug/TestCutOutMask.h"
#include "game/interface/hud/TinyAttractionPayload.h"
#include "game/services/Platform.h"
#include "game/tutorial/TutorialSave.h"
#include "platform/Preferences.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

// The developer's bench, loaded over the shipped game.
class SamplesTest : public PlayTest {
 public:
  // Matches the whole text of an entry and ignores its place, so it tells that a line was logged
  // at some time, not when or how often. It is public and static because the tests in a store,
  // whose fixture is not this class, call it too.
  static bool Logged(const std::string& text) {
    const auto& entries = LogBook::Instance().Entries();
    return std::ranges::any_of(entries, [&](const LogBook::Entry& entry) { return entry.text == text; });
  }

 protected:
  SamplesTest() {
    engine::World::Instance().LoadScene("Samples");
    Run("wait 1");
  }
};

TEST_F(SamplesTest, TheButtonsTryTheStoreTheDialogAndTheAlert) {
  EXPECT_TRUE(Logged("IAP initialized"));
  EXPECT_TRUE(Logged("IAP quib.gem.330=$12.99"));
  rig.Screenshot().SavePng(std::string(dataFolder.Path() / "samples.png"));

  Run("tap Dialog");
  // A missing modal ends the test here, before the script tries to tap its OK button.
  ASSERT_NE(engine::World::Instance().Find("#OneButtonModal"), nullptr);
  Run("tap OK\nwait 0.5");
  EXPECT_TRUE(Logged("OK button clicked"));
  EXPECT_EQ(engine::World::Instance().Find("#OneButtonModal"), nullptr);

  Run("tap Stars");
  const auto flight = engine::EventBus::Last<TinyAttractionPayload>();
  ASSERT_TRUE(flight.has_value());
  EXPECT_EQ(flight->AttractionType, TinyAttractionType::Star);
  EXPECT_EQ(flight->ImageCount, 5);
  Run("tap Alert\nwait 1\nexpect-text I am Description");
}

// Placed in a store, the tester's purchases go through the store like any other, and it logs their outcome.
using SamplesInAStoreTest = PlayTest;

TEST_F(SamplesInAStoreTest, BuyingLogsHowTheStoreAnswered) {
  // The component belongs to the store's object; the test only borrows it, to buy through it under
  // both answers of the store service.
  auto& tester = Store().GetObject().Add<TEST::TestButtonTester>();
  Run("service store succeed\nwait 1");
  tester.BuyGem();
  Run("wait 2");
  EXPECT_TRUE(SamplesTest::Logged("IAP Gem Success"));
  Run("service store fail");
  tester.BuyNoAd();
  Run("wait 2");
  EXPECT_TRUE(SamplesTest::Logged("IAP NoAD Error"));
}

TEST_F(SamplesInAStoreTest, TheTutorialKeepsItsProgressApartWhileTheSaveSwitchIsThere) {
  using Quenby::TUTORIAL_SYSTEM::TutorialSave;
  // The number of keys is taken before the write. Had the new key gone to the account, the count
  // would be one higher afterwards.
  const std::size_t accountKeys = Account().TutorialSaveData.IntData.size();
  Store().GetObject().Add<TEST::TestTurorialSave>();
  TutorialSave::SetInt("sample_key", 7);
  EXPECT_EQ(Account().TutorialSaveData.IntData.size(), accountKeys);

  // The restart takes the tester component away, so the read turns to the account, which never got
  // the key, and gives 0. Adding the component again brings the 7 back, which shows that the
  // separate progress outlived the restart.
  Run("restart");
  EXPECT_FALSE(TutorialSave::IsTest());
  EXPECT_EQ(TutorialSave::GetInt("sample_key"), 0);
  Store().GetObject().Add<TEST::TestTurorialSave>();
  EXPECT_EQ(TutorialSave::GetInt("sample_key"), 7);
}

TEST_F(SamplesInAStoreTest, TheFileGameServicesFailWhereTheDevicesPreferencesSay) {
  EditorTestGameServices services;
  std::vector<std::string> outcomes;
  const auto fail = [&](const std::string& reason) { outcomes.push_back(reason); };
  const auto loaded = [&](const SunvaleTools::SaveMetaData& record) { outcomes.push_back("loaded " + record.Data); };
  // Only the first load meets this failure. The second load reports the missing login instead.
  Platform().preferences.SetInt("FirstLoadGameDebugFail", 1);

  services.DeleteGame([&] { outcomes.push_back("deleted"); }, fail);
  services.LoadGame(loaded, fail);
  services.LoadGame(loaded, fail);
  services.Init("key");
  // The save is refused even after Init, since it is ManualLogin that logs in. The same save then
  // succeeds and adds no outcome, because its success callback is empty.
  services.SaveGame({.Data = ""}, [] {}, fail);
  services.ManualLogin([] {}, fail);
  services.SaveGame({.Data = ""}, [] {}, fail);
  services.LoadGame(loaded, fail);
  services.DeleteGame([&] { outcomes.push_back("deleted"); }, fail);
  services.LoadGame(loaded, fail);
  EXPECT_EQ(outcomes,
            (std::vector<std::string>{"No save data found", "Test failure FirstLoadGameDebugFail", "Not logged in",
                                      "Not logged in", "loaded ", "deleted", "No save data found"}));
}

TEST_F(SamplesTest, TheMaskClosesInOnItsButtonAndKeepsTapsOffTheRest) {
  Run("tap Mask\nwait 0.1");
  // A reference to the live component, so the later check reads the hole's scale as it is by then.
  const auto& mask = engine::World::Instance().Find("#TestMask")->Require<Temp::TestCutOutMask>();
  EXPECT_GT(mask.HoleScale, 50);
  Run("wait 1.5");
  EXPECT_NEAR(mask.HoleScale, 1.5f, 0.01f);
  rig.Screenshot().SavePng(std::string(dataFolder.Path() / "mask.png"));
  // A step that cannot be carried out throws, which is how the test sees that the mask holds back
  // a tap on another button.
  EXPECT_THROW(Run("tap BuyGem"), std::exception);
  Run("tap Done\nwait 0.2");
  // The mask is still found by name once done: it is switched off, not destroyed.
  EXPECT_FALSE(engine::World::Instance().Find("#TestMask")->ActiveSelf());
}

TEST_F(SamplesTest, TheHandGoesFromPointToPointAndComesBack) {
  Run("tap Hand");
  const engine::Object& hand = *engine::World::Instance().Find("#TestHand");
  const auto near = [&](const char* button) {
    return glm::distance(ui::ScreenPoint(hand),
                         ui::ScreenPoint(*engine::World::Instance().Find(std::string("#") + button)));
  };
  float closestToGems = 1e9f, closestToStars = 1e9f;
  // The hand is on the move, so the distance is sampled on every frame and the least one kept for
  // each button. A single look at the end could find it anywhere on its way.
  for (int frame = 0; frame < 600; ++frame) {
    rig.Frame();
    closestToGems = std::min(closestToGems, near("BuyGem"));
    closestToStars = std::min(closestToStars, near("Stars"));
  }
  EXPECT_LT(closestToGems, 40);
  EXPECT_LT(closestToStars, 40);
}

TEST_F(SamplesTest, TheNestedListsFillOnlyTheRowsThatHaveRecords) {
  const engine::Object* first = engine::World::Instance().Find("#child0");
  ASSERT_NE(first, nullptr);
  // Rows are numbered from 0, so this name would belong to a ninth one.
  EXPECT_EQ(engine::World::Instance().Find("#child8"), nullptr);
  const std::vector<std::string> texts = ui::VisibleTexts();
  EXPECT_THAT(texts, testing::Contains("0 Seeds"));
  EXPECT_THAT(texts, testing::Contains("2 Roses"));
}

}  // namespace
}  // namespace Tolvane
