#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/TypeInfo.h"

namespace Tolvane {

enum class ActivityStates { Init = 0, Start = 1, Soon = 2, CountDown = 3, Claim = 4 };

// The account's part in the festival. Once entered, a festival keeps its own start and end whatever the schedule does.
struct ActivityModeData {
  static void Describe(engine::Fields<ActivityModeData>& fields);

  // Forgets the festival that was entered.
  void Clear();

  int LastVisitStoreIndex = -1;
  ActivityStates state = ActivityStates::Init;
  engine::DateTime LastStartTime;
  engine::DateTime LastEndTime;
  int64_t PlayTimeInSec = 0;
  bool IsTutorialPassed = false;
};

}  // namespace Tolvane
