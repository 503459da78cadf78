#pragma once

#include <string_view>

#include "game/util/Singleton.h"

namespace Tolvane {

// Keeps the frame count, the money and the store fresh among the super properties.
class QvAnalyticsManager final : public Ovra::Util::DontDestroySingleton<QvAnalyticsManager> {
 public:
  enum class StatType {
    loadup = 0,
    placedown = 1,
    throwaway = 2,
    pick_up_cash = 3,
    pick_up_garbage = 4,
    player_serve = 5,
  };

  // Where gameplay announces each item that changes hands. No report is made of them.
  static void ReportStat(StatType, std::string_view /*itemName*/, int /*count*/) {}

 private:
  void OnUpdate() override;
  void Report() const;

  float fpsCalcInterval = 5;
  float lastFPSCalcTime = -1;
  int frameCount = 0;
};

}  // namespace Tolvane
