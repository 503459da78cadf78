/*
 * Adds console commands that act on the store being played: filling shelves, clearing garbage,
 * waking guests and steering who arrives. Each looks up its target when it is run, not when it is
 * listed, because the commands are added once and a store may not be there at that time.
 */
#include "engine/core/World.h"
#include "game/debug/Console.h"
#include "game/debug/Live.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {
namespace {

CustomerAssignerManagerController& Guests() {
  return Live(CustomerAssignerManagerController::Instance(), "This store has no guests");
}

}  // namespace

CONSOLE_COMMANDS(console) {
  console.Add("FillAllShelfs", "Fills every open shelf and storage shelf",
              [] { Live(InstanceManager::Instance(), kNoStore).FillAllShelfs(); });
  console.Add("ClearAllGarbage", "Clears the garbage off every seat", [] {
    // The result is not used; the call is made for its check on the store before the world is
    // searched.
    Live(InstanceManager::Instance(), kNoStore);
    for (auto* spot : engine::World::Instance().FindAll<GarbageSpawner>()) spot->ReleasePickable();
  });
  console.Add("WakeUpAllVIP", "Wakes every sleeping guest", [] {
    Live(InstanceManager::Instance(), kNoStore);
    for (auto* guest : engine::World::Instance().FindAll<CouchCustomer>()) guest->WakeUp();
  });
  console.Add("AddCustomer", "Brings one guest to any area", [] { Guests().AssginCustomer(); });
  // Paired with SetBackVIPCustomerRate, which passes 0 to the same setter to end the override.
  console.Add("AddVIPCustomerRate", "Makes every new guest a VIP while the lounge has room",
              [] { Guests().SetDebugVIPRate(1); });
  console.Add("SetBackVIPCustomerRate", "Restores the usual share of VIP guests", [] { Guests().SetDebugVIPRate(0); });
}

}  // namespace Tolvane
