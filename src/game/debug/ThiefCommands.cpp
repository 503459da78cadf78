/*
 * Adds console commands that send a thief or switch the store's guard on and off. Each looks up
 * the current store first and then works through an assigner of StaffManager, giving Live the
 * message for whatever is absent.
 */
#include "game/debug/Console.h"
#include "game/debug/Live.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/staff/StaffManager.h"
#include "game/store/thieves/PatrolAssigner.h"
#include "game/store/thieves/PatrolHouse.h"
#include "game/store/thieves/ThiefAssigner.h"

namespace Tolvane {
namespace {

constexpr std::string_view kNoGuard = "This store has no guard";

void AddPatrol() {
  PatrolHouse& house = Live(Live(InstanceManager::Instance(), kNoStore).patrolHouse, kNoGuard);
  house.ShowHouse();
  house.ShowPatrol();
  Live(StaffManager::Instance().patrolAssigner, kNoGuard).SetPatrolActive();
}

void DeactivePatrol() {
  // The result goes unused: the call is here so that the lack of a store is reported as such,
  // ahead of the lack of a guard.
  Live(InstanceManager::Instance(), kNoStore);
  Live(StaffManager::Instance().patrolAssigner, kNoGuard).SetPatrolDeactive();
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("AddThief", "Sends a thief, if one may come", [] {
    Live(InstanceManager::Instance(), kNoStore);
    Live(StaffManager::Instance().thiefAssigner, "No thieves come to this store").Assign();
  });
  console.Add("AddPatrol", "Puts the guard on duty and his hut in place", AddPatrol);
  console.Add("DeactivePatrol", "Sends the guard home, unless he was bought", DeactivePatrol);
}

}  // namespace Tolvane
