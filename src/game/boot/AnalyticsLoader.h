#pragma once

#include <string>

#include "engine/core/Template.h"
#include "game/boot/LoadableBehaviourBase.h"

namespace Tolvane {

class RemoteConfigLoader;

// Applies the remote configuration if it can be had, and starts analytics either way.
class AnalyticsLoader final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<AnalyticsLoader>& fields);

  // Empty unless the player allows tracking.
  static const std::string& AdvertisingId();

 private:
  void OnWake() override;
  void OnLoadStart() override;
  void OnRemoteConfigLoadSuccess();
  void OnRemoteConfigLoadFailed();
  void InitAnalyticsFromReportService();

  bool loadDebugOnAwake = false;
  engine::Ref<RemoteConfigLoader> remoteConfigLoader;
  engine::Template debugConsoleTemplate;
  engine::Template TrackingSdkHelperTemplate;
  engine::Template AnalyticsHelperTemplate;
};

}  // namespace Tolvane
