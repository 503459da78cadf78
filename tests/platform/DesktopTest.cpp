/*
 * Runs the desktop version of the platform services against real files in a temporary folder.
 * Start writes the settings and builds a Desktop for a named device; answers to service calls come
 * through callbacks, so the tests call Pump or Settle before they read a result. Devices keep
 * their own folders and share one for saved games. Later tests put links, folders and other
 * obstacles where the game writes, then check that the write reaches its proper place and that the
 * log says what was set aside.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/AppServices.h"
#include "platform/EventAnalytics.h"
#include "platform/SaveFileStore.h"
#include "platform/SavedGames.h"
#include "platform/Tracking.h"
#include "platform/local/Desktop.h"
#include "platform/local/EventLog.h"
#include "platform/local/TemporaryFolder.h"
#include "support/Obstacles.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;

constexpr char kSettings[] = R"({
  "app": {"version": "1.0", "versionCode": "1"}, "timeSites": [], "contentUrl": "",
  "eventAnalytics": {"appId": "", "endpoint": ""}, "tracking": {"productId": "", "channelId": ""},
  "attribution": {"developerKey": "", "appId": ""}, "savedGamesFolder": "own", "remoteConfigFile": "remote-config.json",
  "device": {"systemMemoryMb": 4096, "graphicsMemoryMb": 1024, "advertisingId": ""}})";

class DesktopTest : public testing::Test {
 protected:
  // Devices of different names share one account.
  Desktop Start(
      const std::string& device = "a",
      ErrorLog logError = [](const std::string& message) { ADD_FAILURE() << message; }) {
    // The device's own file overrides savedGamesFolder from the shared settings. Its path is taken
    // from the device's folder, so devices a and b both end up in folder/account.
    ReplaceFile(folder / "services.json", kSettings);
    ReplaceFile(folder / device / "services.json", R"({"savedGamesFolder": "../account"})");
    // The clock stands still, and unless a test passes its own logger, an error logged here fails
    // the test.
    return Desktop({.dataFolder = folder / device,
                    .settingsFile = folder / "services.json",
                    .now = [] { return 1'700'000'000; },
                    .logError = std::move(logError)});
  }

 public:
  // Public and static so that the plain functions in kWritings can call it. The answer is due by
  // the end of Pump; until it comes the status stays at InternalError, so a missing answer cannot
  // pass for Success.
  static SignInStatus SignIn(Desktop& desktop, bool byHand) {
    SignInStatus status = SignInStatus::InternalError;
    const auto answer = [&](SignInStatus given) { status = given; };
    SavedGames& games = desktop.Services().savedGames;
    byHand ? games.SignInInteractively(answer) : games.SignInSilently(answer);
    desktop.Pump();
    return status;
  }

 protected:
  // No value means that the read failed. A successful read with no saved game yet gives an empty
  // text instead, and the tests rely on the difference.
  static std::optional<std::string> Download(Desktop& desktop) {
    std::optional<std::string> result;
    desktop.Services().savedGames.Read({.name = "game"}, [&](SavedGameStatus status, const std::string& bytes) {
      if (status == SavedGameStatus::Success) result = bytes;
    });
    desktop.Pump();
    return result;
  }

  // Device "a" starts, logs one event and stops; gives the errors that it logged.
  std::vector<std::string> LogAnEvent() {
    // Declared before the Desktop, whose logger refers to it, so that it is destroyed later.
    std::vector<std::string> errors;
    Desktop desktop = Start("a", [&](const std::string& message) { errors.push_back(message); });
    desktop.Services().eventAnalytics.Track("seen", {});
    desktop.Pump();
    return errors;
  }

  // Must stay above folder, which is bound to its path: members are initialised in the order of
  // declaration.
  TemporaryFolder temporary;
  const fs::path& folder = temporary.Path();
};

TEST_F(DesktopTest, AnswersComeLaterAndAHangingServiceKeepsThem) {
  Desktop desktop = Start();
  std::vector<bool> answers;
  desktop.Services().appServices.CheckAvailable([&](bool available) { answers.push_back(available); });
  EXPECT_TRUE(answers.empty());

  desktop.SetMode("app-services", "hang");
  desktop.Settle();
  EXPECT_TRUE(answers.empty());

  // The held answer is not lost: leaving the hanging mode delivers it, here as a failure.
  desktop.SetMode("app-services", "fail");
  desktop.Settle();
  EXPECT_EQ(answers, std::vector{false});
  EXPECT_THROW(desktop.SetMode("weather", "fail"), std::invalid_argument);
}

TEST_F(DesktopTest, SilentSignInNeedsOneByHandOnThatDevice) {
  {
    // The block ends the first run, so the later success must come from what the sign-in left on
    // disk. Device b shares the account but was never signed in by hand.
    Desktop first = Start();
    EXPECT_EQ(SignIn(first, false), SignInStatus::Canceled);
    EXPECT_EQ(Download(first), std::nullopt);
    EXPECT_EQ(SignIn(first, true), SignInStatus::Success);
  }
  Desktop again = Start();
  Desktop other = Start("b");
  EXPECT_EQ(SignIn(again, false), SignInStatus::Success);
  EXPECT_EQ(SignIn(other, false), SignInStatus::Canceled);
}

TEST_F(DesktopTest, ASavedGameReachesTheOtherDeviceWholeOrNotAtAll) {
  Desktop a = Start("a");
  Desktop b = Start("b");
  SignIn(a, true);
  SignIn(b, true);
  EXPECT_EQ(Download(b), "");

  // The length is given because the text holds a zero byte, where a plain C string would end:
  // seven characters, the zero and 0xff make nine.
  const std::string bytes("one\ntwo\0\xff", 9);
  a.Services().savedGames.Commit({.name = "game"}, bytes, [](SavedGameStatus) {});
  a.Pump();
  EXPECT_EQ(Download(b), bytes);

  // The sizes are worked out before the loop starts, so each pass cuts the file further. Even at 0
  // bytes the file counts as damaged, unlike no saved game at all, which reads as empty above.
  for (const auto size : {fs::file_size(folder / "account/game") - 1, std::uintmax_t{5}, std::uintmax_t{0}}) {
    fs::resize_file(folder / "account/game", size);
    EXPECT_EQ(Download(b), std::nullopt) << size;
  }
}

TEST_F(DesktopTest, RemoteValuesOverlayTheDefaultsUnlessTheFileIsMalformed) {
  // A null expectation marks a file that must make the fetch fail and leave the default. The last
  // one is well-formed JSON, but nested 100,000 levels deep, which could overflow the stack of a
  // recursive parser.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"a": "remote"})", "remote"},
      {R"({"a": {"b": 1}})", R"({"b":1})"},
      {"{}", "default"},
      {R"({"a": )", nullptr},
      {"[1]", nullptr},
      {R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", nullptr}};
  for (const auto& [file, expected] : cases) {
    SCOPED_TRACE(file.substr(0, 20));
    Desktop desktop = Start();
    ReplaceFile(folder / "a/remote-config.json", file);
    RemoteConfig& config = desktop.Services().remoteConfig;
    // Each step starts from the callback of the one before, and Settle runs the whole chain.
    config.SetDefaults({{"a", "default"}}, [&] { config.Fetch([&] { config.Activate([] {}); }); });
    desktop.Settle();
    EXPECT_EQ(config.LastFetchStatus() == RemoteConfig::FetchStatus::Success, expected != nullptr);
    EXPECT_EQ(config.Text("a"), expected ? expected : "default");
  }
}

TEST_F(DesktopTest, TheProfileKeepsSetOnceAndAddAcrossRuns) {
  for (const std::string run : {"first", "second"}) {
    // Each run ends with its Desktop, so the second has to build on the profile that the first
    // left on disk: sum becomes 1.5 + 1.5.
    Desktop desktop = Start();
    EventAnalytics& analytics = desktop.Services().eventAnalytics;
    analytics.UserSetOnce({{"once", run}});
    analytics.UserSet({{"always", run}});
    analytics.UserAdd({{"sum", 1.5}});
  }
  EXPECT_EQ(nlohmann::json::parse(*ReadFile(folder / "a/analytics/profile.json")),
            nlohmann::json::parse(R"({"once": "first", "always": "second", "sum": 3.0})"));
}

TEST_F(DesktopTest, AnAnalyticsLogStaysBoundedAndKeepsItsNewestWholeLines) {
  Desktop desktop = Start();
  for (int i = 0; i < 300; ++i) {
    desktop.Services().tracking.TraceText(std::to_string(i), std::string(10'000, 'x'));
    desktop.Pump();
    // 300 lines of over 10,000 bytes come to about 3 MB. The limit is checked after each write, so
    // a log that outgrew it for a while would fail too.
    ASSERT_LE(fs::file_size(folder / "a/analytics/tracking.jsonl"), EventLog::kSizeLimit);
  }
  std::ifstream log(folder / "a/analytics/tracking.jsonl");
  std::string newest;
  // A line cut in half would fail to parse, so the loop checks each kept line on its way to the
  // newest.
  for (std::string line; std::getline(log, line);) newest = nlohmann::json::parse(line).at("name");
  EXPECT_EQ(newest, "299");
}

TEST_F(DesktopTest, SettingsThatCannotBeReadStopTheStartWithTheReason) {
  // Start cannot be used here: it would write the device's settings where the obstacle must stand.
  ReplaceFile(folder / "services.json", kSettings);
  kObstacles[0].Place(folder / "a/services.json");
  EXPECT_THAT([&] { Desktop({.dataFolder = folder / "a", .settingsFile = folder / "services.json"}); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::HasSubstr((folder / "a/services.json").string() + ": cannot be read: it is a folder")));
}

class AnalyticsLogObstacleTest : public DesktopTest, public testing::WithParamInterface<Obstacle> {};

// A pipe would make the log wait for a reader, and a huge file would be read whole when the log is cut.
TEST_P(AnalyticsLogObstacleTest, InTheLogsPlaceItIsSetAsideAndTheLogGoesOn) {
  // If opening a pipe blocks, the signal ends the process after 30 seconds instead of letting the
  // run hang; alarm(0) at the end cancels it.
  alarm(30);
  const fs::path log = folder / "a/analytics/events.jsonl";
  fs::create_directories(log.parent_path());
  GetParam().Place(log);
  const std::vector<std::string> errors = LogAnEvent();
  EXPECT_THAT(ReadFile(log).value_or(""), testing::HasSubstr("seen"));
  if (std::string_view(GetParam().name) != "Unreadable") {
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(GetParam().said),
                                                    testing::HasSubstr("kept as " + log.string() + ".damaged-1"))));
  }
  alarm(0);
}

INSTANTIATE_TEST_SUITE_P(, AnalyticsLogObstacleTest, testing::ValuesIn(kObstacles));

// Each kind of file that the game writes, at its place under the test's folder.
struct Writing {
  const char* file;
  void (*write)(Desktop& desktop);
  const char* written = "seen";
};

// GoogleTest finds this through the namespace of Writing and shows the file's name for a case;
// otherwise it would print the struct's raw bytes.
void PrintTo(const Writing& writing, std::ostream* out) { *out << writing.file; }

const Writing kWritings[] = {
    {"a/analytics/events.jsonl",
     [](Desktop& desktop) {
       desktop.Services().eventAnalytics.Track("seen", {});
       desktop.Pump();
     }},
    {"a/analytics/profile.json", [](Desktop& desktop) { desktop.Services().eventAnalytics.UserSet({{"seen", 1}}); }},
    {"a/signed-in", [](Desktop& desktop) { DesktopTest::SignIn(desktop, true); }, ""},
    {"a/record", [](Desktop& desktop) { desktop.Services().saveFiles.Write({{"record", "seen"}}); }},
    {"a/notes.json", [](Desktop& desktop) { desktop.Services().saveFiles.WriteDocument("notes.json", "seen"); }},
    // The account's folder, outside the device's.
    {"account/game",
     [](Desktop& desktop) {
       DesktopTest::SignIn(desktop, true);
       desktop.Services().savedGames.Commit({.name = "game"}, "seen", [](SavedGameStatus) {});
       desktop.Pump();
     }},
};

class WritingTest : public DesktopTest, public testing::WithParamInterface<Writing> {
 protected:
  // Written once the game has started, as its files are.
  std::vector<std::string> WriteWith(const std::function<void(const fs::path& place)>& obstruct) {
    std::vector<std::string> errors;
    Desktop desktop = Start("a", [&](const std::string& message) { errors.push_back(message); });
    const fs::path place = folder / GetParam().file;
    fs::create_directories(place.parent_path());
    // The start may already have made this file, and a link or folder cannot be created over it.
    fs::remove(place);
    obstruct(place);
    GetParam().write(desktop);
    return errors;
  }

  fs::path Place() const { return folder / GetParam().file; }
};

// What the game writes in its folder is written there: a link that leads out of it is set aside, and said, as one to
// a device is. Whatever else stands in a file's place and is no file goes the same way.
TEST_P(WritingTest, ALinkOutOfTheDataFolderIsSetAsideAndTheFileWrittenInIt) {
  if (std::string_view(GetParam().file).starts_with("account/")) GTEST_SKIP() << "it lies outside the data folder";
  const fs::path outside = folder / "outside";
  ReplaceFile(outside, "untouched");
  const std::vector<std::string> errors = WriteWith([&](const fs::path& place) { fs::create_symlink(outside, place); });
  EXPECT_EQ(ReadFile(outside), "untouched");
  // Reading follows links, so the content alone would not show that the link has gone.
  EXPECT_FALSE(fs::is_symlink(Place()));
  EXPECT_THAT(ReadFile(Place()), testing::Optional(testing::HasSubstr(GetParam().written)));
  EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("a link that leads out of"),
                                                          testing::HasSubstr("kept as " + Place().string()))));
}

TEST_P(WritingTest, AFolderInAFilesPlaceIsSetAsideAndTheFileWritten) {
  // The folder is not empty, so finding its content under the new name shows that it was moved
  // whole.
  const std::vector<std::string> errors =
      WriteWith([](const fs::path& place) { fs::create_directories(place / "inside"); });
  EXPECT_THAT(ReadFile(Place()), testing::Optional(testing::HasSubstr(GetParam().written)));
  EXPECT_TRUE(fs::is_directory(Place().string() + ".damaged-1/inside"));
  EXPECT_THAT(errors,
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("it is a folder"),
                                                  testing::HasSubstr("kept as " + Place().string() + ".damaged-1"))));
}

INSTANTIATE_TEST_SUITE_P(, WritingTest, testing::ValuesIn(kWritings));

// The folder on the way to a log leads out of the data folder: the log is written inside it.
TEST_F(DesktopTest, AFolderOnTheWayThatLeadsOutIsSetAsideToo) {
  fs::create_directories(folder / "elsewhere");
  fs::create_directories(folder / "a");
  fs::create_directory_symlink(folder / "elsewhere", folder / "a/analytics");
  // The link must stand before the start, which is why this calls LogAnEvent and not WriteWith,
  // where the obstacle comes after it.
  const std::vector<std::string> errors = LogAnEvent();
  EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));
  EXPECT_THAT(ReadFile(folder / "a/analytics/events.jsonl").value_or(""), testing::HasSubstr("seen"));
  EXPECT_THAT(errors,
              testing::ElementsAre(testing::HasSubstr("kept as " + (folder / "a/analytics.damaged-1").string())));
}

// Nothing that the game writes makes its folder again once it has gone: no lock would guard the new one.
TEST_F(DesktopTest, AFolderThatHasGoneIsNotMadeAgainByAnyOfItsFiles) {
  Desktop desktop = Start();
  fs::remove_all(folder / "a");
  for (const Writing& writing : kWritings) {
    SCOPED_TRACE(writing.file);
    // A write may throw or quietly do nothing; both pass as long as the folder stays gone. A
    // SaveFileError must give the missing folder as its cause, and an exception of another type
    // fails the test.
    try {
      writing.write(desktop);
    } catch (const SaveFileError& error) {
      EXPECT_EQ(error.Trouble(), SaveTrouble::FolderGone);
    }
    EXPECT_FALSE(fs::exists(folder / "a"));
  }
}

}  // namespace
}  // namespace platform::local
