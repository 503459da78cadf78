#pragma once

#include <string>

#include "game/util/Singleton.h"

namespace Tolvane {

class ConfigStoresManager;
class GlobalConfigManager;

namespace UI::Misc {
class IdentityTransformManager;
}

namespace Misc {

// Keeps what start-up makes once, and fits rendering and physics to the device's tier.
class GlobalInstanceManager final : public Ovra::Util::DontDestroySingleton<GlobalInstanceManager> {
 public:
  static constexpr int kOrder = -1000;

  static void PerformanceOptimize();
  static void UseFullQuality();
  static UI::Misc::IdentityTransformManager& IdentityTransformManager();

  engine::Ref<Tolvane::GlobalConfigManager> GlobalConfigManager;
  engine::Ref<Tolvane::ConfigStoresManager> ConfigStoresManager;
  bool IsColdStartUI = true;  // Until the first store has shown its opening popups.
  std::string conversionData;

  // The reduced screen of the low tiers.
  float lowScreenWidth = 0;
  float lowScreenHeight = 0;
  float lowScreenScale = 1;

 private:
  void OnEnable() override { PerformanceOptimize(); }
  void ReduceScreen();
};

}  // namespace Misc

using Misc::GlobalInstanceManager;

}  // namespace Tolvane
