/*
 * Adds two console commands for the daily events, each of which fetches its panel from the
 * PopPanelManager when it is run and calls a single method on it.
 */
#include "game/debug/Console.h"
#include "game/events/daily/DailyLoginCanvas.h"
#include "game/events/daily/DailyTaskCanvas.h"
#include "game/interface/popups/PopPanelManager.h"

namespace Tolvane {

CONSOLE_COMMANDS(console) {
  console.Add("DailyLogin", "Opens the daily login as if the last claim had been yesterday",
              [] { PopPanelManager::Instance()->GetPopPanel<Daily::DailyLoginCanvas>().DebugShow(); });
  console.Add("ResetDailyTask", "Leaves the first day's tasks and draws today's afresh",
              [] { PopPanelManager::Instance()->GetPopPanel<Daily::DailyTaskCanvas>().ResetTask(); });
}

}  // namespace Tolvane
