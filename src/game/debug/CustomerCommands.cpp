#include "engine/core/World.h"
#include "game/debug/Console.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {

CONSOLE_COMMANDS(console) {
  console.Add("FillAllShelfs", "Fills every open shelf and storage shelf",
              [] { InstanceManager::Instance()->FillAllShelfs(); });
  console.Add("ClearAllGarbage", "Clears the garbage off every seat", [] {
    for (auto* spot : engine::World::Instance().FindAll<GarbageSpawner>()) spot->ReleasePickable();
  });
  console.Add("WakeUpAllVIP", "Wakes every sleeping guest", [] {
    for (auto* guest : engine::World::Instance().FindAll<CouchCustomer>()) guest->WakeUp();
  });
  console.Add("AddCustomer", "Brings one guest to any area",
              [] { CustomerAssignerManagerController::Instance()->AssginCustomer(); });
  console.Add("AddVIPCustomerRate", "Makes every new guest a VIP while the lounge has room",
              [] { CustomerAssignerManagerController::Instance()->SetDebugVIPRate(1); });
  console.Add("SetBackVIPCustomerRate", "Restores the usual share of VIP guests",
              [] { CustomerAssignerManagerController::Instance()->SetDebugVIPRate(0); });
}

}  // namespace Tolvane
