/*
 * Lists what the player could usefully do right now, and decides which store he should move on to.
 * A survey reads the store, the wallet and the player's hands once, and turns each opportunity
 * into a chore with a spot, a worth and a test for being done. The worths matter only against each
 * other, because the auto player divides them by the walk and takes the best. The tests run later,
 * while the chore is carried out, so they hold references and ask the live objects again.
 */
#include "drive/Chores.h"

#include <algorithm>
#include <limits>

#include "drive/Lessons.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/economy/Unlocker.h"
#include "game/gameplay/inventory/InventoryManager.h"
#include "game/gameplay/stations/GarbageSpawner.h"
#include "game/gameplay/stations/PickableStockpiler.h"
#include "game/gameplay/stations/TrashBin.h"
#include "game/gameplay/zones/DetectingZone.h"
#include "game/gameplay/zones/InventoryCollectingZone.h"
#include "game/gameplay/zones/InventoryFeedingZone.h"
#include "game/progression/map/OpenChoseSceneCanvasTrigger.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/store/customers/CouchCustomer.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/InstanceManager.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/thieves/ThiefAssigner.h"

namespace drive {
namespace {

using namespace Tolvane;
using engine::Ref;

// Zones are walked to by the centre of their collider, which may lie away from the object's
// origin. The origin serves when the collider gives no volume.
engine::Vec3 MiddleOf(const engine::Component& zone) {
  const auto volume = zone.GetObject().Require<engine::Collider>().WorldVolume();
  return volume ? volume->center : zone.GetObject().Position();
}

int Owed(const Unlocker& pad) { return pad.RequiredResource() - pad.CollectedResource(); }

// Good for one Take, which moves the list out. Wallet and pads stay as they were when the survey
// was made.
class Survey {
 public:
  std::vector<Chore> Take() {
    for (Unlocker* pad : pads) ConsiderPad(*pad);
    for (Shelf* shelf : store.activeShelves) ConsiderShelf(*shelf);
    for (Counter* counter : store.activeCounters) ConsiderCounter(*counter);
    for (Couch* couch : store.activeCouches) ConsiderGarbage(*couch);
    for (auto* guest : world.FindAll<Brimwork::Workers::CouchCustomer>()) ConsiderSleeper(*guest);
    if (hands->HasGarbage()) ConsiderBins(24);
    ConsiderPiles();
    ConsiderThief();
    ConsiderExit();
    return std::move(chores);
  }

 private:
  // A pad that money alone cannot finish now is passed over, as is one whose scale is still below
  // 0.9.
  void ConsiderPad(Unlocker& candidate) {
    if (Owed(candidate) > wallet || candidate.GetObject().LocalScale().x < 0.9f) return;
    const Ref<Unlocker> pad = candidate;
    // The row is captured by itself so that this test does not touch the pad. The test for paying
    // asks it first, and so does not read the pad once the row is unlocked.
    const auto finished = [pad, row = pad->unlockConfig] { return UnlockManager::IsUnlocked(*row); };
    const auto holdsWanted = [pad, hands = hands] {
      return std::ranges::any_of(pad->RequiredPickableDefinitions, [&](const PickableDefinition* kind) {
        return pad->MissingAmount(*kind) > 0 && hands->ContainsPickable(*kind);
      });
    };
    if (pad->IsFullIfLimited() || holdsWanted()) {
      const auto done = [=] { return finished() || (Owed(*pad) == 0 && !pad->IsFullIfLimited() && !holdsWanted()); };
      chores.push_back({pad->GetObject(), "pay", pad->GetObject().Position(), 120, done, 5, true});
    }
    for (const PickableDefinition* kind : pad->RequiredPickableDefinitions) {
      // Counts what is already in hand: with 5 missing and 3 held another trip is worthwhile, with
      // 5 held it is not.
      if (pad->MissingAmount(*kind) <= hands->GetPickableCount(*kind)) continue;
      ConsiderFetching(*kind, 50);
      // What is in the way goes onto a shelf with room for it, and only when none has into the bin.
      if (hands->IsFull() && !holdsWanted() && !AShelfTakesWhatIsHeld()) ConsiderBins(30);
    }
  }

  bool AShelfTakesWhatIsHeld() const {
    return std::ranges::any_of(store.activeShelves, [this](const Shelf* shelf) {
      return !shelf->IsFull() && hands->ContainsPickable(*shelf->GetPickableDefinition());
    });
  }

  void ConsiderShelf(Shelf& candidate) {
    const Ref<Shelf> shelf = candidate;
    const Ref<PickableDefinition> kind = shelf->GetPickableDefinition();
    if (shelf->IsFull()) return ConsiderWaitingForRoom(*shelf, *kind);
    if (hands->ContainsPickable(*kind)) {
      const auto done = [=, hands = hands] { return shelf->IsFull() || !hands->ContainsPickable(*kind); };
      chores.push_back({shelf->GetObject(), "stock", shelf->GetStaffPointWorld(), 40, done});
      return;
    }
    const int stock = shelf->GetPickableStockpiler().GetProductCount();
    // The emptier the shelf, the more a trip is worth: 16 with no stock, 8 with 4 pieces. A gap
    // smaller than 3 is left alone, unless the hands hold fewer than that, when one full load is
    // enough.
    if (shelf->numberOfLack() >= std::min(hands->GetCapacity(), 3)) ConsiderFetching(*kind, 4 + 24.0f / (2 + stock));
  }

  // Goods can be put down nowhere else, and a restocker fills every gap before someone far away gets there.
  void ConsiderWaitingForRoom(Shelf& shelf, const PickableDefinition& kind) {
    // Worth just 4, so that almost anything else nearby comes first. The test keeps a reference to
    // the kind, which must outlive the chore.
    if (!hands->ContainsPickable(kind)) return;
    const auto done = [&kind, hands = hands] { return !hands->ContainsPickable(kind); };
    chores.push_back({shelf.GetObject(), "wait for room", shelf.GetStaffPointWorld(), 4, done, 10});
  }

  void ConsiderFetching(const PickableDefinition& kind, float worth) {
    if (!hands->CanTakePickable(kind) || hands->HasGarbage()) return;
    for (const Ref<StorageShelf>& storage : store.activeStorages) {
      // Kinds are compared by address, so both sides must refer to the same definition object.
      if (storage->GetPickableDefinition() != &kind || storage->IsEmpty()) continue;
      const auto done = [storage, hands = hands] { return storage->IsEmpty() || hands->IsFull(); };
      chores.push_back({storage->GetObject(), "fetch", storage->GetStaffPointWorld(), worth, done});
    }
  }

  void ConsiderCounter(Counter& candidate) {
    const Ref<Counter> counter = candidate;
    if (counter->IsCashierEnabled() || counter->IsEmpty()) return;
    // The queue drives the worth: 3 waiting customers make it 21.
    const float worth = 6 + 5 * static_cast<float>(counter->GetWaitingCustomersCount());
    chores.push_back({counter->GetObject(), "serve", MiddleOf(*counter->DetectingZoneForPlayerOrEmplyee), worth,
                      [counter] { return counter->IsEmpty(); }, 12});
  }

  void ConsiderSleeper(Brimwork::Workers::CouchCustomer& candidate) {
    const Ref<Brimwork::Workers::CouchCustomer> guest = candidate;
    if (!guest->IsSleeping()) return;
    const Couch& couch = *guest->GetCouch();
    const int seat = couch.GetCustomerServingIndex(*guest);
    // The seat is checked before it is used as an index below. Guests whom a waiter or the couch
    // itself will wake are left to them.
    if (seat < 0 || couch.IsVIPWaiterEnable(seat) || couch.IsAutoWakeUp) return;
    const auto& zone = *couch.DetectingZoneForPlayerOrEmplyees[seat];
    chores.push_back({zone.GetObject(), "wake", MiddleOf(zone), 20, [guest] { return !guest->IsSleeping(); }, 5, true});
  }

  void ConsiderGarbage(const Couch& couch) {
    // Garbage is not mixed with goods: the hands must be empty, or hold garbage alone with room
    // for more.
    if (hands->HasAnyVisiblePickable() && (!hands->HasGarbageOnly() || hands->IsFull())) return;
    for (const Ref<GarbageSpawner>& spot : couch.GarbageSpawners) {
      if (!spot->HasProduct() || spot->IsCleanerCollecting) continue;
      // With garbage already in hand the next piece is worth 30 against 24 for the bin, so at
      // equal distance he gathers on. Once the hands are full no piece is offered, and the bin
      // wins.
      chores.push_back({spot->GetObject(), "clean", spot->CollectPoint, hands->HasGarbage() ? 30.0f : 12.0f,
                        [spot] { return !spot->HasProduct(); }, 5});
    }
  }

  void ConsiderBins(float worth) {
    // Whether this is a garbage trip is settled now. Asked afresh after the garbage was gone, the
    // test would go on to wait for the goods as well.
    const auto done = [hands = hands, garbage = hands->HasGarbage()] {
      return garbage ? !hands->HasGarbage() : !hands->HasAnyVisiblePickable();
    };
    for (TrashBin* bin : world.FindAll<TrashBin>()) {
      const auto* zone = bin->GetObject().Parent()->GetInChildren<InventoryCollectingZone>();
      if (!zone) continue;
      chores.push_back({bin->GetObject(), "throw away", MiddleOf(*zone), worth, done});
    }
  }

  void ConsiderPiles() {
    int cheapest = std::numeric_limits<int>::max();
    for (const Unlocker* pad : pads) {
      // Looks for the nearest goal that the wallet cannot reach yet. When there is none, cheapest
      // keeps its huge start value, and piles are worth little more than 1.
      if (Owed(*pad) > wallet) cheapest = std::min(cheapest, Owed(*pad));
    }
    const float missing = static_cast<float>(cheapest - wallet);
    const bool floorSuffices = static_cast<float>(save.CurrentStoreDataGlobal().GetStorageMoney()) >= missing;
    for (const Ref<InventoryFeedingZone> zone : world.FindAll<InventoryFeedingZone>()) {
      if (!zone->isSpawinningCash || zone->GetTotalValue() <= 0) continue;
      // With 100 in the wallet and pads owing 150 and 400, 50 is missing and a pile of 20 has a
      // share of 0.4. That makes it worth 37 if the money lying in the store covers the 50, and 5
      // if not.
      const float share = engine::Clamp01(static_cast<float>(zone->GetTotalValue()) / missing);
      chores.push_back({zone->GetObject(), "collect", MiddleOf(*zone), 1 + share * (floorSuffices ? 90 : 10),
                        [zone] { return zone->GetTotalValue() <= 0; }, 6});
    }
  }

  void ConsiderThief() {
    const Ref<Brimwork::Workers::ThiefAssigner> thieves = world.FindFirst<Brimwork::Workers::ThiefAssigner>();
    if (!thieves || !thieves->HasThiefStealing()) return;
    // The spot is where the thief is now. With a patience of one second, a miss soon leads to a
    // new survey and a fresh position.
    chores.push_back({thieves->GetObject(), "catch", thieves->GetThiefStealingPos(), 150,
                      [thieves] { return !thieves->HasThiefStealing(); }, 1});
  }

  // Only to a store that it has not seen, and only when there is nothing left to buy in this one.
  void ConsiderExit() {
    const bool built = pads.empty() && (!save.CurrentStoreDataGlobal().isUnlockNextStore || IsNextStoreUntouched());
    if (!built && !StoreToGoBackTo()) return;
    const auto* exit = world.FindFirst<OpenChoseSceneCanvasTrigger>();
    if (!exit || !exit->GetObject().Require<engine::Collider>().Enabled()) return;
    // Never reports itself done: it ends when the player can no longer walk, or when its two
    // seconds run out.
    chores.push_back({exit->GetObject(), "leave", MiddleOf(*exit), 200, [] { return false; }, 2, true});
  }

  // Members are initialised in this order, and hands and pads are read through store, so store
  // must stay above them.
  engine::World& world = engine::World::Instance();
  PersistenceData& save = PersistenceData::Instance();
  const InstanceManager& store = *InstanceManager::Instance();
  const Ref<InventoryManager> hands = store.Player->Require<InventoryManager>();
  const std::vector<Unlocker*> pads = store.unlockManager->ShowingUnlockers();
  const int wallet = save.GetMoney();
  std::vector<Chore> chores;
};

}  // namespace

bool IsNextStoreUntouched() {
  const auto& stores = Account().GlobalStoreDatas;
  const auto next = stores.find(ConfigManager::CurrentStoreIndex() + 1);
  // A store with no record counts as untouched, just like one with a record and no stars.
  return next == stores.end() || next->second.Star == 0;
}

std::optional<int> StoreToGoBackTo() {
  const int current = ConfigManager::CurrentStoreIndex();
  // There is a way back only after a rebirth, outside the festival, and once no lessons are left.
  if (IsInFestivalStore() || PersistenceData::Instance().CurrentRebirthCount() == 0 || CountLessons().left > 0)
    return std::nullopt;
  const auto& catalogue = ConfigManager::LevelMapperConfigDatabase();
  std::optional<int> furthest;
  for (const auto& [index, record] : Account().GlobalStoreDatas) {
    const auto* row = catalogue.GetConfigByLevelID(index);
    if (index > current && record.Star > 0 && row && !row->IsActivity()) furthest = index;
  }
  // If the store found has already unlocked its successor, there is none to go back to. The lookup
  // cannot fail, as the index came from this same table.
  if (!furthest || Account().GlobalStoreDatas.at(*furthest).isUnlockNextStore) return std::nullopt;
  return furthest;
}

std::vector<Chore> SurveyChores() { return Survey().Take(); }

}  // namespace drive
