#include "engine/core/Text.h"
#include "game/debug/Console.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

// Outside a store there is nothing to unlock.
template <class... Parameters, class... Arguments>
void TellManager(void (UnlockManager::*operation)(Parameters...), const Arguments&... arguments) {
  const InstanceManager* store = InstanceManager::Instance();
  if (store && store->unlockManager) (*store->unlockManager.*operation)(arguments...);
}

void UnlockUntil(const std::string& branchText, const std::string& orderText, const std::string& id) {
  const std::optional<int> branch = engine::TryParseInt(branchText);
  const std::optional<int> order = engine::TryParseInt(orderText);
  if (!branch) return Debug::LogError("Branch is not a number");
  if (!order) return Debug::LogError("Order is not a number");
  TellManager(&UnlockManager::UnlockToBranchOrderID, *branch, *order, id);
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("UnlockNext", "Completes the first pad on show", [] { TellManager(&UnlockManager::UnlockNext); });
  console.Add("UnlockNext10", "Completes the next ten pads", [] { TellManager(&UnlockManager::UnlockNext10); });
  console.Add("UnlockAll", "Completes pads until none is left", [] { TellManager(&UnlockManager::UnlockAll); });
  console.Add("UnlockUntil", "Completes pads until that row is done", {"branch", "order", "id"}, &UnlockUntil);
}

}  // namespace Tolvane
