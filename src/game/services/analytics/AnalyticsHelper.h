#pragma once

#include <string>

#include "game/util/Singleton.h"

namespace Tolvane {

// Reports each time the player comes to the game, and what they own each time they leave it.
class AnalyticsHelper final : public Ovra::Util::DontDestroySingleton<AnalyticsHelper> {
  void OnWake() override;
  void OnFocus(bool focused) override;
};

// The boot scene's hook for per-session user properties, of which there are none.
class AnalyticsBehaviour final : public Ovra::Util::DontDestroySingleton<AnalyticsBehaviour> {
 public:
  static constexpr float LastFocusTimeInSec = 0;

  static void UpdateUserProperty() {}

 private:
  void OnWake() override;
};

enum class UserEvent { SwitchLanguage = 0, RewardedAdStartLoading = 1, RewardedAdLoaded = 2, MusicVolumeChanged = 3 };

struct EventName {
  // "UserSwitchLanguage"
  static std::string Get(UserEvent event);
};

}  // namespace Tolvane
