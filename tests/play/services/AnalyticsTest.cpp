/*
 * Plays the game on a simulated clock, sends analytics events through it and checks what arrives
 * in each service's log. The logs lie in the device's data folder and outlive a session, so counts
 * and lists cover every launch of a device so far. Tests therefore filter by name, skip earlier
 * entries or switch to a new device.
 */
#include "engine/core/Errors.h"
#include "game/services/analytics/Analytics.h"
#include "play/services/BootTest.h"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using enum Analytics::ReportLevel;
using enum Analytics::ReportPlatform;

class AnalyticsTest : public BootTest {
 protected:
  // One parameter of every event of that name.
  std::vector<std::string> Values(const std::string& log, const std::string& name, const std::string& key) {
    // Runs a frame first, so that events sent just before the call have had one in which to reach
    // the log.
    Step();
    std::vector<std::string> values;
    for (const engine::Json& event : Events(log, name)) values.push_back(event.At("values").At(key).AsString());
    return values;
  }
};

TEST_F(AnalyticsTest, EachLaunchIsReportedInOrderAndCounted) {
  Boot();
  EXPECT_THAT(EventNames("tracking"), testing::IsSupersetOf({"T0_CONFIG_LV", "T03", "T01", "T0F", "T_LoginA"}));
  std::vector<std::string> names = EventNames("tracking");
  // Other events may fall between these three without upsetting the check of their order.
  std::erase_if(names, [](const std::string& name) { return name != "T03" && name != "T01" && name != "T0F"; });
  EXPECT_THAT(names, ElementsAre("T03", "T01", "T0F"));

  for (int launch = 2; launch <= 6; ++launch) Boot();
  EXPECT_THAT(Values("tracking", "T0F", "F"), ElementsAre("1", "0", "0", "0", "0", "0"));
  EXPECT_EQ(Events("tracking", "T_LoginB").size(), 1);
  EXPECT_EQ(Events("attribution", "attr_open").size(), 6);
}

TEST_F(AnalyticsTest, HeldEventsAreSiftedByTheLevelOnceItIsKnown) {
  const std::vector<std::string> passes[] = {{"basic"}, {"basic", "info"}, {"basic", "info", "verbose"}};
  for (const int level : {1, 2, 3}) {
    // Each level plays on a device of its own, "1" to "3", and so begins with empty logs and its
    // own config file.
    device = std::to_string(level);
    platform::local::ReplaceFile(DataFolder() / "remote-config.json",
                                 R"({"report_config": {"user_property_tag": "x", "level": )" + device + "}}");
    Launch();
    // Launch has run no frame yet, so these are sent before the level is known. The comparison
    // covers order too: sent as verbose, info, basic, they are expected at level 3 as basic, info,
    // verbose.
    Analytics::CreateEvent("verbose", Verbose).Send(EventAnalytics);
    Analytics::CreateEvent("info", Info).Send(EventAnalytics);
    Analytics::CreateEvent("basic", Basic).Send(EventAnalytics);
    Step(30);
    std::vector<std::string> names = EventNames("events");
    std::erase_if(names,
                  [](const std::string& name) { return name != "basic" && name != "info" && name != "verbose"; });
    EXPECT_EQ(names, passes[level - 1]);
  }
}

TEST_F(AnalyticsTest, HeldAppEventsGoOutOnceEachWithTheirLatestValues) {
  Launch();
  // More than there are frames between the two starts of the release.
  for (int i = 0; i < 20; ++i) Analytics::CreateEvent("held").Record("b_last", i == 19).Send(AppAnalytics);
  Step(60);
  // Only the twentieth call records true, yet all twenty events must carry it: the value is read
  // at the release, not at each Send.
  EXPECT_EQ(Values("app", "held", "b_last"), std::vector<std::string>(20, "True"));

  Boot({{"app-services", "fail"}});
  Analytics::CreateEvent("dropped").Send(AppAnalytics);
  // With no such event in the log the key is never looked up, so an empty one will do.
  EXPECT_THAT(Values("app", "dropped", ""), testing::IsEmpty());
}

TEST_F(AnalyticsTest, MoneyChangesCarryTheirCurrencyAndDirection) {
  using Type = Analytics::MoneyType;
  Boot();
  // The boot may log changes of its own; `sent` skips that many.
  const auto earlier = static_cast<std::ptrdiff_t>(Values("tracking", "T0G", "X").size());
  Analytics::MoneyChange("same", 5, 5, Type::Money, false, 0);
  Analytics::MoneyChange("here", 5, 9, Type::Money, false, -1);
  Analytics::MoneyChange("there", 9, 5, Type::Money, false, 2);
  Analytics::MoneyChange("gems", 0, 20, Type::Diamond, true, -1);
  EXPECT_THROW(Analytics::MoneyChange("odd", 0, 1, Type{8}, false, 0), engine::ArgumentError);
  const auto sent = [&](const std::string& key) {
    const std::vector<std::string> all = Values("tracking", "T0G", key);
    return std::vector(all.begin() + earlier, all.end());
  };
  // Three entries for four valid calls: 5 to 5 is no change. For money the type is 10 plus the
  // last argument, where -1 means the current store, 0 here, and diamonds give 2. X is 1 for a
  // loss, and X_MONEY is the difference without its sign.
  EXPECT_THAT(sent("TYPE_MONEY"), ElementsAre("10", "12", "2"));
  EXPECT_THAT(sent("X"), ElementsAre("0", "1", "0"));
  EXPECT_THAT(sent("X_MONEY"), ElementsAre("4", "4", "20"));
  EXPECT_THAT(Values("app", "currency_change", "s_change_reason"), ElementsAre("gems"));
}

TEST_F(AnalyticsTest, OnlyShortShopVisitsAreReportedWithHalvesRoundedToEven) {
  Boot();
  for (const float seconds : {2.5f, 3.5f, 5.f, 5.01f}) Analytics::ReportShortCloseShop(seconds);
  // 2.5 goes down to 2 and 3.5 up to 4; 5 still counts as short, while 5.01 sends nothing.
  EXPECT_THAT(Values("tracking", "T0C1", "T"), ElementsAre("2", "4", "5"));
}

}  // namespace
}  // namespace Tolvane
