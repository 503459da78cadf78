#pragma once

#include <string>

#include "game/services/analytics/Analytics.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Adapter of the tracking service. It logs the player in as a guest, links the other services' ids and sends the
// start-up reports; events wait until the login is done.
class TrackingSdkHelper final : public Ovra::Util::DontDestroySingleton<TrackingSdkHelper> {
 public:
  static void Send(AnalyticsEvent& event);

  // Empty until the service has started.
  const std::string& UserId() const { return userId; }

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
  engine::Routine StartSequence();
  void LogIn();
  void RequestAppServiceIds();

  std::string userId;
  bool isInitSuccess = false;
};

// Adapter of install attribution, which takes events at any time.
struct AttributionReportHelper {
  static void Send(const AnalyticsEvent& event);
};

}  // namespace Tolvane
