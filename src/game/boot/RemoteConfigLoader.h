#pragma once

#include <functional>
#include <string>

#include "game/boot/LoadableBehaviourBase.h"
#include "game/events/ActivityPeriodConfig.h"
#include "game/services/analytics/Analytics.h"

namespace Tolvane {

// Starts the app-services bundle, then fetches the remote configuration over its built-in defaults.
class RemoteConfigLoader final : public LoadableBehaviourBase {
 public:
  static constexpr Analytics::ReportLevel DefaultReportLevel = Analytics::ReportLevel::Basic;
  static constexpr char DefaultReportLevelUserPropertyTag[] = "1";

  struct ReportConfig {
    Analytics::ReportLevel level = DefaultReportLevel;
    std::string userPropertyTag = DefaultReportLevelUserPropertyTag;
  };

  // A malformed value is logged and gives the defaults.
  static ReportConfig ParseReportConfig();
  // Throws for a malformed value.
  static ActivityPeriodConfig GetActivityPeriodConfig();
  // Turns the developer switch on for a listed device, provided that it has an advertising id.
  static void ParseDebugEnableCallback();

  static std::string GetAndroidAdvertiserId();
  static void GetADID(const std::function<void(const std::string&)>& callback);

 private:
  void OnLoadStart() override;
  void OnBundleChecked(bool available);
  void LoadRemoteConfig();
  void OnFetched();
};

}  // namespace Tolvane
