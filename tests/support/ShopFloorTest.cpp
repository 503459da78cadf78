/*
 * Lays out one shop with two shelves, two counters and a couch, and lets tests unlock its parts
 * and send guests in by hand. EnterShop comes first, as the other helpers look things up in its
 * scene. Open then unlocks what a test needs, and SendShopper and SendVip bring one guest each.
 */
#include "support/ShopFloorTest.h"

#include "engine/core/Content.h"
#include "game/gameplay/stations/MoneySpawner.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/customers/CustomerAssignerManagerController.h"

using namespace Tolvane;

namespace {

constexpr engine::Vec3 kOutOfTheWay{-14, 0, 14};

// Breaks off right after `intervalList`; the plan's intervals follow as a JSON value, and kDoors
// closes the area. The three only parse when joined in that order.
constexpr char kShop[] = R"(
  {"name": "Registry", "InstanceManager": {"Player": "/Player", "unlockManager": "/Unlocks"}},
  {"template": "unlocks/manager", "UnlockManager": {"enabled": false}, "SceneEventManager": null},
  {"template": "store/sound"},
  {"template": "scenery/floor", "with": {"width": 30, "depth": 30}},
  {"template": "gameplay/player", "at": [-14, 0, 14]},
  {"template": "store/shelf", "at": [-4, 0, 4], "with": {"id": "Shelf_1", "product": "seed_bag"}},
  {"template": "store/shelf", "at": [1, 0, 4], "with": {"id": "Shelf_2", "product": "potted_flower"}},
  {"template": "store/counter", "at": [0, 0, 0], "with": {"id": "Counter_1"}},
  {"template": "store/counter", "at": [-6, 0, 0], "with": {"id": "Counter_2"}},
  {"template": "store/couch", "at": [8, 0, 4], "with": {"id": "Vip_Table_1", "guests": ["test/vip"]}},
  {"template": "store/guests", "with": {"areas": [{
    "unlockableIDList": ["Shelf_1", "Shelf_2", "Counter_1", "Counter_2", "Vip_Table_1"], "intervalList": )";
constexpr char kDoors[] = R"(}]}, "children": [
  {"template": "store/guest_door", "with": {"guests": "guests/shopper", "entry": [3, 0, -4], "exit": [3, 0, -7]}},
  {"template": "store/guest_door", "with": {"guests": "test/vip", "entry": [3, 0, -4], "exit": [3, 0, -7]}}]})";

// Finds the newcomer by comparing the guests before and after, and throws when there is none, so a
// test does not go on with the wrong guest.
Customer& Send(CustomerAssignerManager& area, bool isVIP, const std::function<std::vector<Customer*>()>& guests) {
  const std::vector<Customer*> before = guests();
  area.AssginCustomer(isVIP);
  for (Customer* guest : guests()) {
    if (std::ranges::count(before, guest) == 0) return *guest;
  }
  throw engine::InvalidOperation("no guest came");
}

}  // namespace

void ShopFloorTest::EnterShop(const Plan& plan) {
  // The table goes in before the store is entered, because the scene's couch and VIP door refer to
  // it. `vipWants` lands inside quotes, so it is a bare name.
  engine::Content::Instance().Put(
      "tables/test/vip.json",
      R"({"CustomerTemplate": {"template": "store/vip", "CouchCustomer": {"SleepRate": 1}}, "pickableDefinition": ")" +
          plan.vipWants + R"("})");
  EnterStore(0, kShop + plan.intervals + kDoors);
  Step();
}

// The scene's UnlockManager is disabled, so its event is emitted by hand, once, after all the ids
// are unlocked. Shelves are filled at once, so guests find goods.
void ShopFloorTest::Open(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    At<Unlockable>(id).Unlock();
    if (auto* shelf = At(id).Get<Shelf>()) shelf->Fill();
  }
  At<UnlockManager>("Unlocks").OnUnlockUpdateAfter.Emit();
  Step();
}

CustomerAssignerManager& ShopFloorTest::Area() {
  return *CustomerAssignerManagerController::Instance()->customerAssignerManagers.at(0);
}

std::vector<Customer*> ShopFloorTest::Guests() { return engine::World::Instance().FindAll<Customer>(); }
Customer& ShopFloorTest::SendShopper() { return Send(Area(), false, Guests); }
// The cast throws when the guest that came is not a CouchCustomer.
CouchCustomer& ShopFloorTest::SendVip() { return dynamic_cast<CouchCustomer&>(Send(Area(), true, Guests)); }

// No frame is stepped here, so the shop notices the move only when the test steps.
void ShopFloorTest::StandAt(std::string_view path) { At("Player").SetPosition(engine::Flat(At(path).Position())); }
void ShopFloorTest::StepAside() { At("Player").SetPosition(kOutOfTheWay); }

int ShopFloorTest::PileOf(std::string_view facility) {
  return At(facility).Find("Pile")->Require<MoneySpawner>().GetTotalValue();
}
