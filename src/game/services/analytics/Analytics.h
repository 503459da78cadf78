#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "platform/Value.h"

namespace Tolvane {

class AnalyticsEvent;

// A parameter or property value. Whole numbers of any width are kept as 64 bits, and a date as its text.
struct AnalyticsValue {
  AnalyticsValue(bool flag) : value(flag) {}
  AnalyticsValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  AnalyticsValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
  AnalyticsValue(const char* text) : value(std::string(text)) {}
  AnalyticsValue(std::string_view text) : value(std::string(text)) {}
  AnalyticsValue(std::string text) : value(std::move(text)) {}
  AnalyticsValue(const engine::DateTime& date) : value(date.ToString()) {}
  AnalyticsValue(platform::Value any) : value(std::move(any)) {}

  platform::Value value;
};

// Booleans read "True" and "False", an absent value is empty.
std::string TextOf(const platform::Value& value);

// The one way in to the four analytics services. Nothing comes back: a report that is lost is lost silently.
class Analytics {
 public:
  enum class ReportPlatform { AppAnalytics = 0, EventAnalytics = 1, TrackingSdk = 2, Attribution = 3 };
  // Only event analytics filters by it.
  enum class ReportLevel { Basic = 1, Info = 2, Verbose = 3 };
  enum class MoneyType {
    Money = 1,
    Diamond = 2,
    SkillCoin = 3,
    TempUnlockManagerVoucher_5min = 4,
    TempUnlockManagerVoucher_10min = 5,
    TempUnlockManagerVoucher_30min = 6,
    UnlockManagerVoucher = 7,
  };

  // Logs every event and starts event analytics in its debug mode.
  static constexpr bool IsDebug = false;

  static AnalyticsEvent& CreateEvent(std::string_view name, ReportLevel level = ReportLevel::Basic);
  static void Send(AnalyticsEvent& event, ReportPlatform platform);
  // How the tracking service writes yes and no.
  static const char* Flag(bool on) { return on ? "1" : "0"; }

  static void Login(const std::string& userId);
  static void SetUser(const std::string& key, AnalyticsValue value);
  static void SetUserOnce(const std::string& key, AnalyticsValue value);
  static void SetUserOnce(const platform::Properties& properties);
  static void UserSet(const platform::Properties& properties);
  static void UserAdd(const std::string& key, AnalyticsValue amount);
  // Rides on every later event until it is set again.
  static void SetSuperProperties(const std::string& key, AnalyticsValue value);

  // Where the player last came to the shop from; the shop and purchase reports carry it.
  static void SetShopEntrance(std::string label);
  static const std::string& GetShopEntrance();

  static void OpenShop();
  static void ReportShortCloseShop(float secondsOpen);
  // A negative `storeIdx` means the current store.
  static void MoneyChange(std::string_view reason, int before, int after, MoneyType type, bool isPay, int storeIdx);
  static void DiamondChange(std::string_view, int, int, bool) {}
  static void OpenUI(std::string_view page, std::string_view entrance = {});
  static void RewardAdButtonShow(std::string_view entrance, bool interactive);
};

// There is one record for each event name, for the whole run. It keeps its parameters between sends, and a service
// that is not ready holds the record itself, so record every parameter each time.
class AnalyticsEvent {
 public:
  static AnalyticsEvent& Create(std::string_view name, Analytics::ReportLevel level);

  explicit AnalyticsEvent(std::string name) : EventName(std::move(name)) {}
  AnalyticsEvent(const AnalyticsEvent&) = delete;

  AnalyticsEvent& Record(std::string_view name, AnalyticsValue value);
  // Its mode, index, rebirths and level, as the tracking service names them.
  AnalyticsEvent& RecordCurrentStore();
  // The same for any store.
  AnalyticsEvent& RecordStore(int storeIndex);
  AnalyticsEvent& Send(Analytics::ReportPlatform platform);
  // To event analytics, then to app analytics.
  void SendAllPlatform();
  void RemoveEventLevel();

  platform::TextProperties ValuesAsTexts() const;
  std::string ToString() const;

  const std::string EventName;
  platform::Properties EventValueDict;
  Analytics::ReportLevel ReportLevel = Analytics::ReportLevel::Basic;
};

}  // namespace Tolvane
