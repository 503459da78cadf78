#include "game/debug/Console.h"
#include "game/debug/Live.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/ThiefAssigner.h"

namespace Tolvane {

CONSOLE_COMMANDS(console) {
  console.Add("AddThief", "Sends a thief, if one may come", [] {
    Live(InstanceManager::Instance(), kNoStore);
    Live(StaffManager::Instance().thiefAssigner, "No thieves come to this store").Assign();
  });
}

}  // namespace Tolvane
