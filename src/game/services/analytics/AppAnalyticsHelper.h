#pragma once

#include "game/services/analytics/Analytics.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Adapter of app analytics. It holds events until the app-services check has ended, and drops them if that failed.
class AppAnalyticsHelper final : public Ovra::Util::DontDestroySingleton<AppAnalyticsHelper> {
 public:
  enum class SDKStatus { Available = 0, Wait = 1, Fail = 2 };

  static SDKStatus Status();
  static void SetStatus(SDKStatus status);
  static void Send(AnalyticsEvent& event);

  // One event a frame. Does nothing while an earlier release runs.
  void SendOutAllPendingEvents();

 private:
  engine::Task release;
};

}  // namespace Tolvane
