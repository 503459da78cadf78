/*
 * Sends the end of a theft as two analytics events, which encode the same outcome differently.
 */
#include "game/store/thieves/TheftReport.h"

#include "game/services/analytics/Analytics.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolAssigner.h"

namespace Tolvane {

void ReportTheft(TheftOutcome outcome) {
  const int result = static_cast<int>(outcome);
  Analytics::CreateEvent("steal_action_finish")
      .Record("i_steal_result", result)
      .Send(Analytics::ReportPlatform::EventAnalytics);

  // CATCH_BY is shifted by one so that 0 can mean nobody: the player gives 1, the guard 2.
  const bool gotAway = outcome == TheftOutcome::GotAway;
  Analytics::CreateEvent("T0_STOLEN")
      .Record("S", gotAway ? 1 : 0)
      .Record("CATCH_BY", gotAway ? 0 : result + 1)
      .Record("HIRE_METHOD", StaffManager::Instance().patrolAssigner->HireMethod())
      .RecordCurrentStore()
      .Send(Analytics::ReportPlatform::TrackingSdk);
}

}  // namespace Tolvane
