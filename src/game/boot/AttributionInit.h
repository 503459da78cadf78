#pragma once

#include "game/boot/LoadableBehaviourBase.h"

namespace Tolvane::Misc {

// Starts install attribution and keeps the conversion data that it delivers. It never fails.
class AttributionInit final : public LoadableBehaviourBase {
 public:
  static void Describe(engine::Fields<AttributionInit>& fields);

 private:
  void OnLoadStart() override { StartLoadRoutine(StartService()); }
  engine::Routine StartService();

  bool isDebug = false;
  bool getConversionData = false;
};

}  // namespace Tolvane::Misc
