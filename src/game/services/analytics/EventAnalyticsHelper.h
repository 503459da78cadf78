#pragma once

#include <cstdint>
#include <string>

#include "game/services/analytics/Analytics.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Adapter of the event-analytics service. It drops what lies above the player's report level, and holds whatever
// might until that level is known.
class EventAnalyticsHelper final : public Ovra::Util::DontDestroySingleton<EventAnalyticsHelper> {
 public:
  using ReportLevel = Analytics::ReportLevel;

  static void Send(AnalyticsEvent& event);

  static void UserPropertySet(const std::string& key, AnalyticsValue value, ReportLevel level);
  static void UserPropertySetOnce(const std::string& key, AnalyticsValue value, ReportLevel level);
  // Counts only at a level strictly below the player's.
  static void UserPropertyAdd(const std::string& key, AnalyticsValue value, ReportLevel level);
  static void UpdatePublicProperties(int playDays, std::int64_t playSeconds, int userLevel);

  // Releases what was held, one event and one property a frame.
  void InitReportLevel(ReportLevel level, const std::string& tag);

 private:
  void OnWake() override;
};

}  // namespace Tolvane
