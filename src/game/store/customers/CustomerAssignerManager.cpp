/*
 * Runs the flow of guests for one area. Init gathers the area's facilities and copies the guest
 * kinds it could host; UpdateConfig derives the limits and the interval from what is unlocked.
 * OnUpdate counts a timer down, and at zero a VIP or a normal guest is chosen, given a place and
 * sent in through its assigner. When the area is full the timer is parked at BigSpawnInterval,
 * until a checkout or an unlock brings it down again. The records of shelf places are refreshed
 * before each choice.
 */
#include "game/store/customers/CustomerAssignerManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/MiscConfig.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/customers/CustomerAssigner.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/util/WeightRandom.h"

namespace Tolvane {
namespace {

struct VipDebugging {
  float debugVIPRate = 0;
};

template <class Test>
int CountGuests(const CustomerAssignerManager::Assigners& kinds, Test test) {
  int count = 0;
  for (const auto& kind : kinds) count += static_cast<int>(std::ranges::count_if(kind->GetCustomers(), test));
  return count;
}

}  // namespace

void CustomerAssignerManager::SetDebugVIPRate(float rate) { engine::State<VipDebugging>().debugVIPRate = rate; }

// Setting up

void CustomerAssignerManager::Init(const CustomerAssignArea& area, const Assigners& normalTemplates,
                                   const Assigners& vipTemplates) {
  // The rate is shared by all areas, so setting up any one of them clears it for the rest.
  SetDebugVIPRate(0);
  customerAssignArea = area;
  // Has to come before CopyVIPTemplates, which looks through the shelves and couches found here.
  FindUnlockables();
  for (const auto& original : normalTemplates) normalCustomerAssigners.push_back(Copy(*original));
  CopyVIPTemplates(vipTemplates);
}

void CustomerAssignerManager::FindUnlockables() {
  // Locked facilities are taken in as well, so later unlocks need no new search. An ID that
  // matches nothing is passed over.
  for (const std::string& id : customerAssignArea.unlockableIDList) {
    for (Unlockable* facility : InstanceManager::Instance()->allUnlockables) {
      if (facility->ID != id) continue;
      allUnlockables.push_back(facility);
      if (auto* shelf = dynamic_cast<Shelf*>(facility)) shelves.push_back(shelf);
      if (auto* couch = dynamic_cast<Couch*>(facility)) couches.push_back(couch);
    }
  }
}

// Takes each kind that the area could host once everything in it is open.
void CustomerAssignerManager::CopyVIPTemplates(const Assigners& vipTemplates) {
  for (const auto& original : vipTemplates) {
    const auto& kind = original->_CustomerManager;
    const auto* product = original->GetPickableDefinition();
    const bool seated = std::ranges::any_of(couches, [&](const auto& couch) { return couch->Serves(*kind); });
    const bool supplied = !product || std::ranges::any_of(shelves, [&](const auto& shelf) {
      return shelf->GetPickableDefinition() == product;
    });
    // Kinds are told apart by their CustomerManager, so two templates sharing one yield a single
    // copy.
    const bool copied =
        std::ranges::any_of(vipCustomerAssigners, [&](const auto& copy) { return copy->_CustomerManager == kind; });
    if (seated && supplied && !copied) vipCustomerAssigners.push_back(Copy(*original));
  }
}

CustomerAssigner& CustomerAssignerManager::Copy(const CustomerAssigner& original) {
  auto& copy = original.GetObject().Clone(&GetObject()).Require<CustomerAssigner>();
  copy.Init();
  return copy;
}

void CustomerAssignerManager::OnUnlockNewShelf() {
  UpdateConfig();
  UpdateShelfServingPointDic();
}

void CustomerAssignerManager::UpdateConfig() {
  vipRate = vipCustomerAssigners.empty() ? 0 : ConfigManager::MiscConfig().GetValue<float>("vip_rate");
  UpdatevMaxCustomerCount();
  // Counts shelves, couches and other facilities alike, since the intervals are listed by the
  // number open.
  const auto unlockedCount = std::ranges::count_if(allUnlockables, &Unlockable::HasUnlocked);
  timer = currentSpwanInterval = customerAssignArea.IntervalFor(static_cast<int>(unlockedCount));
  vipMax = 0;
  for (const auto& couch : couches) {
    if (couch->HasUnlocked()) vipMax += couch->AddVIPMaxNum;
  }
}

void CustomerAssignerManager::UpdatevMaxCustomerCount() {
  // Summed afresh each time: open facilities worth 3 + 1 and 2 + 0 allow 6 unpaid guests. Locked
  // ones add nothing.
  currentMaxCustomerCountBeforeCheckout = 0;
  for (const auto& facility : allUnlockables) {
    if (!facility->HasUnlocked()) continue;
    currentMaxCustomerCountBeforeCheckout += facility->AddMaxCustomerNum + facility->ExtraMaxCustomerNum;
  }
}

void CustomerAssignerManager::UpdateShelfServingPointDic() {
  for (const auto& shelf : shelves) {
    // A shelf gets its record once, when first found open, with one empty entry for each serving
    // point.
    if (PlacesAt(*shelf) || !shelf->HasUnlocked()) continue;
    activeShelfServingCustomers.push_back({shelf, std::vector<engine::Ref<Customer>>(shelf->GetServingPointCount())});
  }
  for (ShelfPlaces& places : activeShelfServingCustomers) {
    for (auto& guest : places.guests) {
      // A place becomes free at the next refresh, not at the moment the guest takes its product.
      if (guest && guest->IsFinishShelf()) guest = nullptr;
    }
  }
}

// The countdown

void CustomerAssignerManager::OnUpdate() {
  if (!hasAnyUnlock()) {
    timer = BigSpawnInterval;
    return;
  }
  timer -= engine::Time::Delta();
  if (timer > 0) return;
  if (HasReachMaxCustomerCountBeforeCheckout()) {
    timer = BigSpawnInterval;
  } else {
    AssginCustomer();
    // An interval of 5 becomes 4 to 6 seconds. The countdown restarts even if no place was found
    // and nobody came.
    timer = currentSpwanInterval * engine::Random::Instance().Range(0.8f, 1.2f);
  }
}

void CustomerAssignerManager::OnCustomerFinishCheckout() {
  UpdateShelfServingPointDic();
  // Brings a parked timer down without delaying one that is nearly due: with an interval of 5,
  // 9999 becomes 5 but 2 stays 2. If the area is still full, the timer is parked again.
  timer = HasReachMaxCustomerCountBeforeCheckout() ? BigSpawnInterval : std::min(timer, currentSpwanInterval);
}

bool CustomerAssignerManager::hasAnyUnlock() const {
  return std::ranges::any_of(shelves, &Shelf::HasUnlocked) || std::ranges::any_of(couches, &Couch::HasUnlocked);
}

int CustomerAssignerManager::GetCurrentCustomerCountBeforeCheckout() const {
  // Guests that have paid and are walking out no longer count towards the limit.
  const auto hasNotPaid = [](const auto& guest) { return !guest->IsFinishCounter(); };
  return CountGuests(normalCustomerAssigners, hasNotPaid) + CountGuests(vipCustomerAssigners, hasNotPaid);
}

bool CustomerAssignerManager::HasReachMaxCustomerCountBeforeCheckout() const {
  return GetCurrentCustomerCountBeforeCheckout() >= currentMaxCustomerCountBeforeCheckout;
}

int CustomerAssignerManager::GetVIPCount() const {
  // Unlike the count above, this includes VIPs that have paid, until they leave the store.
  return CountGuests(vipCustomerAssigners, [](const auto&) { return true; });
}

int CustomerAssignerManager::GetWaitingVipCount() const {
  // The cast throws for any other class, so every VIP kind must bring a CouchCustomer.
  return CountGuests(vipCustomerAssigners,
                     [](const auto& guest) { return !dynamic_cast<CouchCustomer&>(*guest).IsFinishWaitCouch(); });
}

// Who comes

bool CustomerAssignerManager::HasOpenCouchFor(const CustomerAssigner& kind) const {
  return std::ranges::any_of(
      couches, [&](const auto& couch) { return couch->HasUnlocked() && couch->Serves(*kind._CustomerManager); });
}

// Asks only whether the couch and the shelf are open, not whether a place is free. AssignVIP
// checks the places, so a turn given to a VIP can still bring nobody.
bool CustomerAssignerManager::CanHost(const CustomerAssigner& kind) const {
  const auto* product = kind.GetPickableDefinition();
  const auto sellsIt = [&](const auto& shelf) {
    return shelf->HasUnlocked() && shelf->GetPickableDefinition() == product;
  };
  return HasOpenCouchFor(kind) && (!product || std::ranges::any_of(shelves, sellsIt));
}

bool CustomerAssignerManager::IsVIP() const {
  // The cheap limits come first, and the draw is made only if a VIP could come. A configured rate
  // of 0.1 with a debug rate of 0.5 gives a threshold of 0.6.
  return GetVIPCount() < vipMax &&
         std::ranges::any_of(
             vipCustomerAssigners, [this](const auto& kind) { return CanHost(*kind); }) &&
         engine::Random::Instance().Value() < vipRate + engine::State<VipDebugging>().debugVIPRate;
}

void CustomerAssignerManager::AssginCustomer(bool isVIP) {
  // Must precede the choice: it can add records, which may move the existing ones and leave
  // pointers to them dangling.
  UpdateShelfServingPointDic();
  isVIP ? AssignVIP() : AssignNormalCustomer();
}

void CustomerAssignerManager::AssignNormalCustomer() {
  std::vector<ShelfPlaces*> candidates;
  for (ShelfPlaces& places : activeShelfServingCustomers) {
    // Each shelf is listed once, however many free places it has, so the draw is between shelves
    // and not places.
    if (places.HasFreePlace()) candidates.push_back(&places);
  }
  if (candidates.empty() || normalCustomerAssigners.empty()) return;
  CustomerAssigner& kind = *engine::Random::Instance().Pick(normalCustomerAssigners);
  Admit(kind, engine::Random::Instance().Pick(candidates));
}

void CustomerAssignerManager::AssignVIP() {
  std::vector<CustomerAssigner*> possible;
  std::vector<float> weights;
  for (const auto& kind : vipCustomerAssigners) {
    const auto* product = kind->GetPickableDefinition();
    if (!HasOpenCouchFor(*kind) || (product && !FindPlacesSelling(product))) continue;
    // Both lists grow together, so that the index drawn from the weights also fits the kinds.
    // Weights of 1 and 3 stand for chances of a quarter and three quarters.
    possible.push_back(kind);
    weights.push_back(kind->_vipPossibility);
  }
  if (possible.empty()) return;
  CustomerAssigner& kind = *possible.at(WeightRandom::GetRandomWeightedIndex(weights));
  Admit(kind, FindPlacesSelling(kind.GetPickableDefinition()));
}

// Null places means a visit without a shelf. Otherwise the caller must have checked for a free
// place, since FirstFreePlace gives an index past the end when there is none.
void CustomerAssignerManager::Admit(CustomerAssigner& kind, ShelfPlaces* places) {
  Customer* guest = nullptr;
  if (places) {
    const int place = places->FirstFreePlace();
    guest = places->guests[place] = kind.Assign(places->shelf, places->shelf->GetServingPoint(place));
  } else {
    guest = &kind.Assign(nullptr, {});
  }
  // Needed for each visit, as Customer clears its listeners on leaving. It is what restarts a
  // parked timer.
  guest->OnFinishCheckout.Add(*this, &CustomerAssignerManager::OnCustomerFinishCheckout);
}

int CustomerAssignerManager::ShelfPlaces::FirstFreePlace() const {
  // An empty entry counts as free: guest, empty, guest gives 1. With all three taken it gives 3,
  // the size, which HasFreePlace reads as full.
  return static_cast<int>(std::ranges::find_if(guests, std::logical_not()) - guests.begin());
}

CustomerAssignerManager::ShelfPlaces* CustomerAssignerManager::PlacesAt(const Shelf& shelf) {
  for (ShelfPlaces& places : activeShelfServingCustomers) {
    if (places.shelf == &shelf) return &places;
  }
  return nullptr;
}

CustomerAssignerManager::ShelfPlaces* CustomerAssignerManager::FindPlacesSelling(const PickableDefinition* product) {
  // Goes by the area's own order of shelves, so an earlier shelf fills up before a later one with
  // the same product is used.
  for (const auto& shelf : shelves) {
    ShelfPlaces* places = PlacesAt(*shelf);
    if (places && places->HasFreePlace() && shelf->GetPickableDefinition() == product) return places;
  }
  return nullptr;
}

}  // namespace Tolvane
