/*
 * Defines how a theft ends; the numbers go into analytics unchanged.
 */
#pragma once

namespace Tolvane {

enum class TheftOutcome { CaughtByPlayer = 0, CaughtByPatrol = 1, GotAway = 2 };

void ReportTheft(TheftOutcome outcome);

}  // namespace Tolvane
