#include "game/debug/Console.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/ThiefAssigner.h"

namespace Tolvane {

CONSOLE_COMMANDS(console) {
  console.Add("AddThief", "Sends a thief, if one may come", [] { StaffManager::Instance().thiefAssigner->Assign(); });
}

}  // namespace Tolvane
