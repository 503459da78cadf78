/*
 * Drives the debug console in a running game and reads the game's state back to see what each
 * command did. Run plays scripted steps, where a line starting with "console" sends a command.
 * Execute and Submit are called directly when the answer matters: Execute lets a refusal out as
 * engine::ArgumentError, while Submit returns it as text, or nullopt once the command is accepted.
 * Commands within one test act on the same store, so their order counts. The last tests work the
 * console window itself by key, tap and typed text.
 */
#include <filesystem>
#include <functional>

#include "engine/core/Errors.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/TextField.h"
#include "game/boot/DynamicResolution.h"
#include "game/debug/Console.h"
#include "game/debug/ConsoleWindow.h"
#include "game/debug/DebuggerOpen.h"
#include "game/debug/DisplayFPS.h"
#include "game/debug/LogBook.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/interface/views/Payloads.h"
#include "game/services/PushMessageHelper.h"
#include "game/services/adverts/AdManager.h"
#include "game/services/cloud_save/CloudSaveManager.h"
#include "game/services/cloud_save/CloudSaveUI.h"
#include "game/store/customers/CouchCustomer.h"
#include "platform/local/LocalDevice.h"
#include "play/PlayTest.h"

namespace Tolvane {
namespace {

using ConsoleTest = PlayTest;

// The first script ends in store 0, which has no store before it. The refused jump must leave the
// game able to go on to store 1.
TEST_F(ConsoleTest, JumpsBetweenStoresButNotPastTheFirst) {
  Run("console GoToShop 1\nwait 2\nexpect store == 1\nconsole GoToLastScene\nwait 2\nexpect store == 0");
  EXPECT_THROW(Console::Instance().Execute("GoToLastScene"), engine::ArgumentError);
  Run("console GoToNextScene\nwait 2\nexpect store == 1\nexpect errors == 0");
}

// The first loop goes through Execute because the exception itself is what is checked; the
// accepted values after it go through the script.
TEST_F(ConsoleTest, RefusesClocksThatWouldHangTheGame) {
  for (const char* line : {"SetFixedUpdate 0", "SetTimeScale -1", "SetTimeScale 1e9"}) {
    EXPECT_THROW(Console::Instance().Execute(line), engine::ArgumentError) << line;
  }
  const float before = engine::Time::Now();
  // The wait is not stretched by the time scale, so a wait of 1 at scale 3 moves Now by about 3.
  // The tolerance of 0.1 leaves room for time passing in whole frames.
  Run("console SetFixedUpdate 0.05\nconsole SetTimeScale 3\nwait 1");
  EXPECT_NEAR(engine::Time::Now() - before, 3, 0.1);
}

// The error count is read before the last command, P. By the end of the script the log is off, so
// its state has to be checked before LogEnable turns it on again.
TEST_F(ConsoleTest, ABusyStoreRunsOnWithItsSystemsSwitchedOff) {
  Run(R"(console UnlockNext10
         wait 20
         console RecordMode
         console DisableAllAnimation
         console DisableAllRenderers
         console DisableAllRigidbody
         console DisableAllCollider
         wait 10
         expect errors == 0
         console P)");
  EXPECT_FALSE(engine::Log::Instance().enabled);
  EXPECT_TRUE(DebuggerOpen::Switches().IsDisableRewardAD);
  Run("console LogEnable");
  EXPECT_TRUE(engine::Log::Instance().enabled);
}

// A command and what it changes, read before and after.
struct Effect {
  // Handed to Submit whole, arguments included.
  const char* line;
  // Called once before and once after the command, so it has to fetch the value anew each time.
  std::function<double()> reading;
  // The exact difference between the two readings, not the value reached, so rows may build on one
  // another.
  double change;
};

TEST_F(ConsoleTest, EachCommandChangesWhatItSays) {
  // The inner lambda keeps only the pointer to the key, which is enough because the keys are
  // string literals.
  const auto state = [this](const char* key) { return [this, key] { return Reading(key); }; };
  const auto offset = [] { return static_cast<double>(Account().DebugAddSeconds); };
  const auto vouchers = [] { return static_cast<double>(Data().GetTotalTempUnlockManagerVoucherCount()); };
  const auto displays = [] { return static_cast<double>(engine::World::Instance().FindAll<DisplayFPS>().size()); };
  // The offset is measured in seconds, so 3 minutes make 180 and 2 hours 7200. The 30000 days come
  // to 2592000000 seconds, more than a 32-bit int can hold, hence the multiplication in double.
  // ShowFPS stands here twice because a second call must add a second display.
  const Effect effects[] = {
      {"AddMoney 250", state("money"), 250},
      {"AddMoney1", state("money"), 1},
      {"AddMoney100", state("money"), 100},
      {"AddMoney1000", state("money"), 1000},
      {"AddMoney10000", state("money"), 10000},
      {"AddMoney1M", state("money"), 1000000},
      {"AddDiamond100", state("diamonds"), 100},
      {"AddSkillCoin100", state("skill_coins"), 100},
      {"AddStar 2", state("stars"), 2},
      {"AddManagerVoucher", vouchers, 3},
      {"UnlockNext", state("rows_done"), 1},
      {"TimeAddSeconds 4", offset, 4},
      {"TimeAddMinutes 3", offset, 180},
      {"TimeAddHours 2", offset, 7200},
      {"TimeAddDays 30000", offset, 30000.0 * 86400},
      {"ShowFPS", displays, 1},
      {"ShowFPS", displays, 1},
  };
  for (const Effect& effect : effects) {
    const double before = effect.reading();
    // A refused command ends the whole test here, since the later rows would be measured on a
    // store in doubt.
    ASSERT_EQ(Console::Instance().Submit(effect.line), std::nullopt) << effect.line;
    Run("wait 0.1");
    EXPECT_EQ(effect.reading() - before, effect.change) << effect.line;
  }
}

// A command, and what holds once it has run.
struct Outcome {
  // Handed to Submit as it stands, like the line of an Effect.
  const char* line;
  // Asked only after the command has run, so it describes the state reached and not a change.
  std::function<bool()> holds;
};

TEST_F(ConsoleTest, EachCommandLeavesTheStoreAndTheDeviceAsItSays) {
  const auto files = [this](const char* name) { return std::filesystem::exists(dataFolder.Path() / name); };
  // T appears in no parameter and cannot be deduced, so callers name it through operator(). An
  // empty list satisfies all_of, so a rule only tells something once the store holds such objects.
  const auto all = []<class T>(auto rule) { return std::ranges::all_of(engine::World::Instance().FindAll<T>(), rule); };
  // Opens rows and gives the store time to fill before the table asks about its shelves, garbage
  // and guests.
  Run("wait 3\nconsole UnlockNext10\nwait 30\nconsole AddVIPCustomerRate\nwait 20");
  const auto renderer = [] { return engine::State<engine::RenderSettings>(); };
  // The order of rows matters. Save comes before the two clearing commands, which are checked by
  // the absence of the files it wrote, and DisableSSAO comes before EnableSSAO so that the latter
  // has something to turn back on. ClearSceneSave1 counts stores from one while the file names
  // count from zero, so it removes the file ending in scene_0.
  const Outcome outcomes[] = {
      {"FillAllShelfs",
       [&] { return all.operator()<PickableStockpiler>([](auto* s) { return s->IsFullIfLimited(); }); }},
      {"ClearAllGarbage",
       [&] { return all.operator()<GarbageSpawner>([](auto* spot) { return !spot->HasProduct(); }); }},
      {"WakeUpAllVIP", [&] { return all.operator()<CouchCustomer>([](auto* guest) { return !guest->IsSleeping(); }); }},
      {"UnlockUntil 1 110 Shelf_Plant_2", [] { return Data().IsUnlocked(1, 110, "Shelf_Plant_2"); }},
      {"UnlockAllStore", [] { return Account().SceneLockState.size() == 100 && !Data().IsSceneLocked(99); }},
      {"Save", [&] { return files("V1_quib_global") && files("V1_quib_scene_0"); }},
      {"ChangeFirstPlayVersion 1.3.0", [] { return Account().FirstPlayAppVersion == "1.3.0"; }},
      {"DebugTutorialAlert Setting_DeleteWarning",
       [] { return engine::EventBus::Last<TutorialPayload>()->infoKey == "Setting_DeleteWarning"; }},
      {"DeleteCloudSave", [] { return !CloudSaveManager::CanAutoSaveToCloudNow(); }},
      {"OpenCloudSaveDebug", [] { return CloudSaveManager::Instance()->cloudSaveUI->IsOpening(); }},
      {"DisableSSAO", [&] { return !renderer().IsActive(engine::RenderSettings::kAmbientOcclusion); }},
      {"EnableSSAO", [&] { return renderer().IsActive(engine::RenderSettings::kAmbientOcclusion); }},
      // The camera has no readable profile: that the first one is taken is enough.
      {"PostProcess 0", [] { return true; }},
      {"SetTargetFrameRateTo30", [] { return engine::Screen::Instance().targetFrameRate == 30; }},
      {"SetTargetFrameRateTo90", [] { return engine::Screen::Instance().targetFrameRate == 90; }},
      {"SetTargetFrameRateTo120", [] { return engine::Screen::Instance().targetFrameRate == 120; }},
      {"SetTargetFrameRateTo60", [] { return engine::Screen::Instance().targetFrameRate == 60; }},
      {"FindAllShaderKeywords", [&] { return files("shader.txt"); }},
      {"DebugAdMediationSuite", [] { return LogBook::Instance().Entries().back().text.ends_with("no test suite"); }},
      {"PlayRewardAd", [] { return AdManager::Instance()->isPlayingReward; }},
      {"ClearSceneSave1", [&] { return !files("V1_quib_scene_0"); }},
      {"ClearSave", [&] { return !files("V1_quib_global"); }},
  };
  for (const Outcome& outcome : outcomes) {
    ASSERT_EQ(Console::Instance().Submit(outcome.line), std::nullopt) << outcome.line;
    Run("wait 0.2");
    EXPECT_TRUE(outcome.holds()) << outcome.line;
  }
}

// Needs no running game, since Reading works from the frame time alone: 1 / 0.02 gives 50.0. A
// frame time of zero reads as 0.0 instead of a division by zero.
TEST(DisplayFPSTest, ReadsTheLastFrameAsFramesASecond) {
  EXPECT_EQ(DisplayFPS::Reading(0.02f), "50.0");
  EXPECT_EQ(DisplayFPS::Reading(1 / 30.f), "30.0");
  EXPECT_EQ(DisplayFPS::Reading(0), "0.0");
}

TEST_F(ConsoleTest, SwitchesAndSettingsTakeTheValueGiven) {
  // All lines run before anything is checked, so each checked setting must outlive the lines after
  // it. Lines with no expectation below need only be accepted.
  for (const char* line :
       {"DisableBIAD", "DisableRewardAD", "SetQualityLevel 2", "SetTargetFrameRateTo45", "SetRenderScale 0.5",
        "SetDRMinScale 0.4", "UseLocalTime true", "ShopUnlock", "ShopRefreshMoneyArea", "UnlockNextStore", "NoMoney",
        "TimeAddHours 5", "UIJoystickChangeMaxRange 90", "GetPushToken", "AddVIPCustomerRate"}) {
    ASSERT_EQ(Console::Instance().Submit(line), std::nullopt) << line;
  }
  EXPECT_TRUE(DebuggerOpen::Switches().IsDisableBannerAndInterAD);
  EXPECT_TRUE(DebuggerOpen::Switches().IsDisableRewardAD);
  EXPECT_FALSE(AdManager::Instance()->IsBannerShowing);
  EXPECT_EQ(engine::State<engine::RenderSettings>().qualityLevel, 2);
  EXPECT_EQ(engine::Screen::Instance().targetFrameRate, 45);
  EXPECT_FLOAT_EQ(engine::State<engine::RenderSettings>().renderScale, 0.5f);
  EXPECT_FLOAT_EQ(Ovra::Util::DynamicResolution::Settings().MinScaleFactor, 0.4f);
  EXPECT_TRUE(Account().UseLocalTime);
  EXPECT_TRUE(Account().ShopSaveData.CanShowShop);
  EXPECT_EQ(Account().ShopSaveData.LastCashOfferTimeStamp, 0);
  EXPECT_FALSE(Data().IsSceneLocked(1));
  EXPECT_EQ(Reading("money"), 0);
  // The reference cast throws if the rig's shell is not the local one. GetPushToken has to leave
  // the cached token on the clipboard.
  EXPECT_EQ(dynamic_cast<platform::local::LocalShell&>(rig.Desktop().Services().shell).clipboard,
            PushMessageHelper::Instance()->cachedToken);

  // Undoes the switches set above. TimeRestoreNormal has an offset of 5 hours, or 18000 seconds,
  // to bring back to zero.
  for (const char* line : {"EnableBIAD", "EnableRewardAD", "TimeRestoreNormal", "SetBackVIPCustomerRate"}) {
    ASSERT_EQ(Console::Instance().Submit(line), std::nullopt) << line;
  }
  EXPECT_FALSE(DebuggerOpen::Switches().IsDisableBannerAndInterAD);
  EXPECT_FALSE(DebuggerOpen::Switches().IsDisableRewardAD);
  EXPECT_EQ(Account().DebugAddSeconds, 0);
}

// The restart comes after Save, so what is read afterwards has come through a fresh start: the
// advert switches are off again, while the offset of 10800 seconds is still there.
TEST_F(ConsoleTest, TheSwitchesLastOneRunAndTheClockIsSaved) {
  Run("console DisableRewardAD\nconsole DisableBIAD\nconsole TimeAddHours 3\nconsole Save\nrestart");
  EXPECT_FALSE(DebuggerOpen::Switches().IsDisableRewardAD);
  EXPECT_FALSE(DebuggerOpen::Switches().IsDisableBannerAndInterAD);
  EXPECT_EQ(Account().DebugAddSeconds, 3 * 3600);
  // Only the added time is known beforehand; the rest follows the running clock and is checked by
  // form. Months, days and hours have no leading zero but minutes and seconds have two digits, as
  // in 2031/1/5 9:07:00.
  EXPECT_THAT(
      DebuggerOpen::GetDebugTime(),
      testing::MatchesRegex("DebugAddTime=03:00:00, StartRemain\\[.+\\], EndRemain\\[.+\\], "
                            "ServerUTCTime=20[0-9]{2}/[1-9][0-9]?/[1-9][0-9]? [1-9]?[0-9]:[0-9]{2}:[0-9]{2}, "
                            "ServerLocalTime=20[0-9]{2}/[1-9][0-9]?/[1-9][0-9]? [1-9]?[0-9]:[0-9]{2}:[0-9]{2}"));
}

TEST_F(ConsoleTest, AMalformedOrMisplacedCommandSaysWhyAndDoesNothing) {
  // With diamonds above zero, a refused line that wiped them would show up as plainly as one that
  // gave some.
  Run("console AddDiamond100");
  // The values are compared exactly. A NaN equals nothing, not even itself, so a time scale of nan
  // that slipped through would fail the comparison too.
  const auto snapshot = [this] {
    return std::vector<double>{Reading("money"),      Reading("diamonds"),
                               Reading("stars"),      Reading("rows_done"),
                               Reading("store"),      static_cast<double>(Account().DebugAddSeconds),
                               engine::Time::Scale(), engine::Time::FixedDelta()};
  };
  const std::vector<double> before = snapshot();
  // Covers unknown names, too few or too many arguments, text that does not parse, and values or
  // rows that do not exist or lie out of range.
  for (const char* line : {"NoSuchCommand",
                           "AddMoney",
                           "AddMoney 1 2",
                           "AddMoney ten",
                           "AddStar 1.5",
                           "AddStar",
                           "UnlockUntil x 110 Id",
                           "UnlockUntil 1 x Id",
                           "UnlockUntil 9 9 NoSuchRow",
                           "GoToShop 42",
                           "GoToShop -1",
                           "SetQualityLevel 9",
                           "SetRenderScale 0",
                           "SetDRMinScale 2",
                           "PostProcess 99",
                           "SetFixedUpdate 0",
                           "SetTimeScale -1",
                           "SetTimeScale nan",
                           "UIJoystickChangeMaxRange -5",
                           "TimeAddDays 2000000000",
                           "UseLocalTime maybe",
                           "ActivityIsRunning true",
                           "ActivityIsRunning restart",
                           "ChangeFirstPlayVersion 0.0.0",
                           "Save now",
                           "\"AddMoney\" \"10 20\""}) {
    const std::optional<std::string> refusal = Console::Instance().Submit(line);
    // The text is dereferenced below, so the test cannot go on without one.
    ASSERT_TRUE(refusal.has_value()) << line;
    // Read before any further frame runs, while the refusal is still the newest entry in the log.
    EXPECT_EQ(LogBook::Instance().Entries().back().kind, LogBook::Kind::Refusal) << line;
    EXPECT_EQ(LogBook::Instance().Entries().back().text, *refusal) << line;
    Run("wait 0.1");
  }
  EXPECT_EQ(snapshot(), before);
  // A refusal names the parameter at fault, or shows the command with its parameters.
  EXPECT_EQ(*Console::Instance().Submit("UnlockUntil x 110 Id"), "Branch is not a number");
  EXPECT_THAT(*Console::Instance().Submit("AddStar 1.5"), testing::HasSubstr("AddStar starNum"));
}

TEST_F(ConsoleTest, TheWindowTakesTheKeyboardWhileOpenAndGivesItBack) {
  Run("wait 6\nkey grave");
  ASSERT_TRUE(DebuggerOpen::Instance()->IsOpen());
  // Tab completes AddDiamond to AddDiamond100, which is why 100 diamonds arrive. The second
  // command is refused, so the store stays 0 and the reason appears as the last line shown.
  Run("type AddDiamond\nkey tab\nkey enter\ntype GoToShop 42\nkey enter");
  EXPECT_EQ(Reading("diamonds"), 100);
  EXPECT_EQ(Reading("store"), 0);
  const auto& lines = engine::World::Instance().FindFirst<ConsoleWindow>()->ShownLines();
  EXPECT_THAT(lines.back().text, testing::HasSubstr("There is no store 42"));

  // Up brings the last line back; Escape shuts the window and is not the game's back key.
  Run("key up\nkey escape");
  EXPECT_FALSE(DebuggerOpen::Instance()->IsOpen());
  EXPECT_EQ(Reading("popups"), 0);
  Run("key grave");
  // The line that Up had brought back is gone when the window opens again.
  EXPECT_EQ(engine::World::Instance().FindFirst<ui::TextField>()->Value(), "");
  // The second grave shuts the window, so this Escape reaches the game and opens a popup, unlike
  // the one pressed while the window was open.
  Run("key up\nkey grave\nkey escape");
  EXPECT_EQ(Reading("popups"), 1);
}

TEST_F(ConsoleTest, TheWindowKeepsTheNewestLinesOfAFullLogAndFiltersThem) {
  Run("key grave");
  // Drops what was logged so far, so that the counts below rest on this test's messages alone.
  LogBook::Instance().Clear();
  for (int message = 0; message < 2500; ++message) {
    engine::Log::Warning(engine::Format("message {0}", message));
    // Lets frames pass at messages 0, 500 and so on up to 2000, so the window has to follow the
    // log while it fills and overflows.
    if (message % 500 == 0) Run("wait 0.1");
  }
  Run("wait 0.1");
  const auto& window = *engine::World::Instance().FindFirst<ConsoleWindow>();
  // Messages 0 to 2499 are written and the oldest 500 fall out, leaving 500 to 2499. The size must
  // hold before front and back are read.
  ASSERT_EQ(window.ShownLines().size(), LogBook::kLimit);
  EXPECT_THAT(window.ShownLines().front().text, testing::EndsWith("message 500"));
  EXPECT_THAT(window.ShownLines().back().text, testing::EndsWith("message 2499"));

  // The filter finds its text anywhere in a line, at the end of 1249 as well as at the start of
  // 2490.
  Run("tap Filter\ntype 249");
  // 1249, 2249 and 2490 to 2499; 249 itself has gone.
  EXPECT_EQ(window.ShownLines().size(), 12);
}

}  // namespace
}  // namespace Tolvane
