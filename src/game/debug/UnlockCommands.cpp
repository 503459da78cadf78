/*
 * Adds console commands that complete the store's unlock pads. They go through TellManager, which
 * finds the current store's UnlockManager at each call and runs the given member function on it.
 * Only UnlockUntil takes arguments, and it checks them before any pad is touched.
 */
#include "engine/core/Text.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/UnlockConfigDatabase.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/debug/Console.h"
#include "game/debug/Live.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/util/Debug.h"

namespace Tolvane {
namespace {

// Parameters and Arguments are deduced apart, so the arguments need only convert to what the
// operation takes, not match it exactly.
template <class... Parameters, class... Arguments>
void TellManager(void (UnlockManager::*operation)(Parameters...), const Arguments&... arguments) {
  UnlockManager& unlocks = Live(Live(InstanceManager::Instance(), kNoStore).unlockManager, "This store has no pads");
  (unlocks.*operation)(arguments...);
}

void UnlockUntil(const std::string& branchText, const std::string& orderText, const std::string& id) {
  Live(InstanceManager::Instance(), kNoStore);
  // The numbers come as text so that a bad one can be turned away by name; if both are bad, Branch
  // is the one reported.
  const std::optional<int> branch = engine::TryParseInt(branchText);
  const std::optional<int> order = engine::TryParseInt(orderText);
  if (!branch) throw engine::ArgumentError("Branch is not a number");
  if (!order) throw engine::ArgumentError("Order is not a number");
  // A row that is not there would never be reached, and every pad of the store would be bought on the way.
  if (!ConfigManager::UnlockConfigDB().CheckIfUnlockConfigExsit(*branch, *order, id)) {
    throw engine::ArgumentError(engine::Format("This store has no row {0}_{1} {2}", *branch, *order, id));
  }
  // A row that is open already is refused as well, instead of being handed on as a goal.
  if (PersistenceData::Instance().IsUnlocked(*branch, *order, id)) {
    throw engine::InvalidOperation(engine::Format("Row {0}_{1} {2} is open already", *branch, *order, id));
  }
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
