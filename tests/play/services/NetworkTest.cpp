/*
 * Runs a real web server on a thread of its own and lets the game fetch the time and its content
 * files from it. Settings written before each launch point the game there. Sockets answer in real
 * time while the game runs on simulated frames, so the tests wait with AwaitNetwork instead of
 * counting frames. The server's thread and the test share `served`, which the mutex guards.
 */
#include <httplib.h>

#include "engine/core/Content.h"
#include "engine/core/Text.h"
#include "game/boot/ContentServer.h"
#include "game/services/HttpDate.h"
#include "game/services/Platform.h"
#include "game/services/ServerTimeLoader.h"
#include "platform/local/LocalDevice.h"
#include "play/services/BootTest.h"

namespace Tolvane {
namespace {

constexpr char kSunday[] = "Sun, 06 Nov 1994 08:49:37 GMT";
// The same instant as kSunday, in seconds since 1970.
constexpr std::int64_t kSundaySeconds = 784111777;

// A web server on this machine: three time sites and a content server.
class NetworkTest : public BootTest {
 protected:
  NetworkTest() {
    server.Get("/dated", [](auto&, httplib::Response& response) { response.set_header("Date", kSunday); });
    server.Get("/garbled", [](auto&, httplib::Response& response) {
      response.set_header("Date", "Sun, 06 Xyz 2031 08:49:37 GMT");
    });
    // Answers 200 without setting a date. "/missing" has no handler at all and so gives 404.
    server.Get("/undated", [](auto&, auto&) {});
    server.Get("/android_meta/.*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      // A request that does not ask to bypass caches gets an empty body, so a loader must send
      // that header to receive the text.
      if (request.get_header_value("Cache-Control") == "no-cache") response.set_content(served, "text/plain");
    });
    // Binding before the thread starts makes the port known here, and the system picks one that is
    // free.
    url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  // The game goes first, while the server can still answer it. stop() then makes the listening
  // call return, without which join would wait forever.
  ~NetworkTest() override {
    Drop();
    server.stop();
    thread.join();
  }

  void BootWithTimeSites(const std::string& paths) {
    // Puts the server's address before each path: "/dated" becomes the url followed by /dated.
    // Every slash is replaced, so a path may hold just its leading one.
    settings = R"("timeSites": [)" + engine::Replace(paths, "/", url + "/") + "],";
    Launch();
    AwaitNetwork([] { return Scene() == "Store0"; });
  }

  // In a new run, against a server that answers with that text.
  template <class T>
  bool Loads(const std::string& text) {
    {
      // The lock ends with this block; held during the boot, it would block the server's answers.
      const std::scoped_lock lock(mutex);
      served = text;
    }
    settings = R"("contentUrl": ")" + url + "\",";
    Boot();
    std::optional<bool> loaded;
    engine::Object::Create("Step").Add<T>().Load([&] { loaded = true; }, [&] { loaded = false; });
    AwaitNetwork([&] { return loaded.has_value(); });
    // If the wait ran out, AwaitNetwork has already failed the test and this reads as a failed
    // load.
    return loaded.value_or(false);
  }

  httplib::Server server;
  std::thread thread;
  std::string url;
  std::mutex mutex;
  std::string served;
};

TEST(HttpDateTest, OnlyASoundDateIsBelieved) {
  EXPECT_EQ(ParseHttpDate(kSunday).ToString(), "1994-11-06 08:49:37");
  // Each of these has one flaw: cut short, no such month, a letter in the day, a day that November
  // lacks, an hour past 23.
  for (const char* garbled :
       {"Sun, 06 Nov 1994 08:49", "Sun, 06 Xyz 1994 08:49:37 GMT", "Sun, 0A Nov 1994 08:49:37 GMT",
        "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 24:49:37 GMT"}) {
    EXPECT_ANY_THROW(ParseHttpDate(garbled)) << garbled;
  }
}

TEST_F(NetworkTest, TheFirstUsableDateSetsAClockThatTheDeviceCannotMove) {
  BootWithTimeSites(R"("/garbled", "/missing", "/undated", "/dated")");
  const std::int64_t start = ServerTimeLoader::TsInSec();
  EXPECT_NEAR(start, kSundaySeconds, 1);
  // The device's clock jumps a day ahead, yet only the ten seconds played may show in the server's
  // time.
  clock.SetUnixSeconds(clock.UnixSeconds() + 86400);
  Play(10);
  EXPECT_NEAR(ServerTimeLoader::TsInSec(), start + 10, 1);
}

TEST_F(NetworkTest, WhenNoSiteGivesADateTheDevicesIsTaken) {
  BootWithTimeSites(R"("/garbled", "/missing", "/undated")");
  EXPECT_NEAR(ServerTimeLoader::TsInSec(), clock.UnixSeconds(), 1);
  // One message for each site, in the order of the list.
  EXPECT_TRUE(Logged("Error while parsing date!"));
  EXPECT_TRUE(Logged("Load server time task failed: HTTP 404"));
  EXPECT_TRUE(Logged("header value! responseCode: 200"));
}

TEST_F(NetworkTest, SwitchingLocalTimeOffDoesNotFallBackTo1970) {
  Boot();
  Command("UseLocalTime true");
  // No site gives a date in this run, so turning local time off must lead to the device's time and
  // not to second 0.
  Boot({{"network", "fail"}});
  EXPECT_EQ(Scene(), "Store0");
  Command("UseLocalTime false");
  EXPECT_NEAR(ServerTimeLoader::TsInSec(), clock.UnixSeconds(), 1);
}

TEST_F(NetworkTest, DaysTurnAtLocalMidnightAndMoveWithTheOffset) {
  clock.SetZone("Asia/Tokyo");
  Boot();
  const std::int64_t evening = ServerTimeLoader::TsInSec();
  const auto moveTo = [&](std::int64_t seconds) {
    // The run starts at 21:00 in Tokyo, so `seconds` counts from that day's midnight. 86400 - 10
    // adds 10790 seconds and gives 23:59:50, with ten seconds left.
    ServerTimeLoader::SetDebugAddSeconds(seconds - 21 * 3600);
    return std::tuple(ServerTimeLoader::GetLeftTimeToNextDay(), ServerTimeLoader::IsTodayAfterTimestampLocal(evening),
                      ServerTimeLoader::IsTodaySequentialDayFromTimestampLocal(evening));
  };
  EXPECT_EQ(moveTo(86400 - 10), std::tuple("00:00:10", false, false));
  // Midnight itself already belongs to the new day, and the full day left reads 00:00:00.
  EXPECT_EQ(moveTo(86400), std::tuple("00:00:00", true, true));
  EXPECT_EQ(moveTo(2 * 86400 + 1), std::tuple("23:59:59", true, false));
  EXPECT_ANY_THROW(Command("TimeAddDays 2000000000"));
  // The refused offset leaves the earlier one in place.
  EXPECT_EQ(ServerTimeLoader::GetLeftTimeToNextDay(), "23:59:59");
}

TEST_F(NetworkTest, TheAppVersionFileIsReadOrFailsTheStep) {
  EXPECT_FALSE(Loads<AppVersionConfigLoader>("[true"));
  EXPECT_TRUE(Loads<AppVersionConfigLoader>(R"({"check": true, "remoteConfigFetchInternalInSec": 600})"));
  EXPECT_TRUE(AppVersionConfigLoader::IsChecking());
  EXPECT_EQ(AppVersionConfigLoader::RemoteConfigFetchInternalInSec(), 600);
}

TEST_F(NetworkTest, UpdatedAndWithdrawnBundlesAreClearedAndAGarbledListChangesNothing) {
  using Loader = AssetBundleVersionFileLoader;
  const auto cleared = [] { return static_cast<platform::local::LocalBundleCache&>(Platform().bundleCache).cleared; };
  // Lines may end in \r\n, \n or a lone \r. Empty lines and those without a comma are skipped, as
  // are spaces before the number and a third field, so four bundles remain, each at version 3.
  EXPECT_TRUE(Loads<Loader>("same,3\r\n\r\nup, 3,extra\nno comma\ndown,3\r../gone,3"));
  EXPECT_THAT(cleared(), testing::IsEmpty());
  for (const char* garbled : {"up,4\nup,5", "up,four"}) {
    EXPECT_FALSE(Loads<Loader>(garbled)) << garbled;
    EXPECT_THAT(cleared(), testing::IsEmpty());
  }
  EXPECT_TRUE(Loads<Loader>("same,3\nup,4\ndown,2\nnew,1"));
  // Compared with the first list, as the garbled ones were not remembered: `up` rose from 3 to 4
  // and "../gone" is missing. A lower version, an equal one and a new name clear nothing.
  EXPECT_THAT(cleared(), testing::ElementsAre("up", "../gone"));
  EXPECT_EQ(Loader::GetLastTimeAbNameToVersionDict().at("down"), 2);
}

TEST_F(NetworkTest, ARefusedSecondStepLeavesTheFirstRegistered) {
  Boot();
  const auto* first = &engine::Object::Create("First").Add<AssetBundleVersionFileLoader>();
  const engine::Ref<engine::Object> second = engine::Object::Create("Second");
  second->Add<AssetBundleVersionFileLoader>();
  // The refused step's object is gone after a frame, and the reference to it then tests false.
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Logged("already exists"));
  EXPECT_EQ(AssetBundleVersionFileLoader::Instance().Get(), first);
  // Ends the session directly, past Drop's check for escaped errors, since this test causes one on
  // purpose. Drop later finds no session and returns.
  session.reset();
}

}  // namespace
}  // namespace Tolvane
