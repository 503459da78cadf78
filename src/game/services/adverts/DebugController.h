#pragma once

#include "engine/core/Math.h"
#include "game/util/Singleton.h"

namespace Tolvane {

// Developer switches kept in the device's preferences. Shaking the phone hides or shows the developer tools.
class DebugController final : public Ovra::Util::DestroyableSingleton<DebugController> {
 public:
  static void Describe(engine::Fields<DebugController>& fields);

  // Rewarded adverts pay at once, unseen.
  static bool SkipAd();
  static void SetSkipAd(bool skip);
  static bool UseLocalTime();
  static void SetUseLocalTime(bool use);

  static bool DebugEnable();
  void ToggleDebug();

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Vec3 lowPassValue{0};
};

}  // namespace Tolvane
