/*
 * Collects a store scene's facilities and answers questions about them. OnWake publishes the
 * instance and completes the full lists; OnStart derives the unlocked lists, the storage matches
 * and the couch index from them. UpdateActiveState runs again after unlocks, so the active lists
 * are snapshots that hold until its next run. The bonus setters write straight into the facilities
 * of the full lists.
 */
#include "game/store/facilities/InstanceManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/IconAssets.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/gameplay/pickables/PickableDefinition.h"
#include "game/interface/hud/OfferButtons.h"
#include "game/progression/unlocks/UnlockManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/store/customers/CustomerAssignerManagerController.h"
#include "game/store/facilities/Couch.h"
#include "game/store/facilities/Counter.h"
#include "game/store/facilities/Shelf.h"
#include "game/store/thieves/PatrolHouse.h"
#include "game/util/ComponentUtils.h"
#include "game/util/Debug.h"
#include "game/util/Singleton.h"

namespace Tolvane {
namespace {

// Takes the list by value and thins out that copy, so the caller's full list keeps its locked
// facilities and its order.
template <class Facility>
std::vector<engine::Ref<Facility>> UnlockedOf(std::vector<engine::Ref<Facility>> facilities) {
  std::erase_if(facilities, [](const auto& facility) { return !facility->HasUnlocked(); });
  return facilities;
}

}  // namespace

ENGINE_REGISTER(InstanceManager);

void InstanceManager::Describe(engine::Fields<InstanceManager>& fields) {
  ENGINE_FIELDS(fields, Player, CurrencyIconSo, RewardIconSo, UpgradeIconSo, counters, shelves, couches, storages,
                patrolHouse, unlockManager);
}

engine::Ref<InstanceManager> InstanceManager::Instance() { return LiveInstance<InstanceManager>(); }

void InstanceManager::OnWake() {
  // Set before the lists are gathered, so code that runs from here on can already reach the
  // instance.
  LiveInstance<InstanceManager>() = this;
  // The gathering has to precede the append below, or facilities that the scene did not list would
  // be missing from allUnlockables.
  ComponentUtils::GatherUnlessAuthored(shelves);
  ComponentUtils::GatherUnlessAuthored(counters);
  ComponentUtils::GatherUnlessAuthored(couches);
  ComponentUtils::GatherUnlessAuthored(storages);

  // Adds the lists in the order in which they are passed: shelves, then counters, couches and
  // storages.
  const auto append = [&](const auto&... lists) {
    (allUnlockables.insert(allUnlockables.end(), lists.begin(), lists.end()), ...);
  };
  append(shelves, counters, couches, storages);
  // Two shelves with the same product enter its definition twice.
  for (const auto& shelf : shelves) currentStoreAllPickableDefinitions.push_back(shelf->GetPickableDefinition());
}

void InstanceManager::OnStart() {
  // Called once directly, as the signal below reports later unlocks and not what was open from the
  // start.
  UpdateActiveState();
  if (unlockManager) unlockManager->OnUnlockUpdateAfter.Add(*this, &InstanceManager::UpdateActiveState);
  OnAreaManagerStateChange.Add(*this, [](const std::string&, bool) {
    // Looked up afresh on each signal, inactive objects included, so a hidden button is refreshed
    // too and a scene without one is no error.
    auto* button = engine::World::Instance().FindFirst<AllAreaManagerButton>(engine::Inactive::Include);
    if (button) button->Refresh();
  });

  for (const auto& shelf : shelves) {
    for (const auto& storage : storages) {
      // Goes through pairs, so a storage is entered once for each shelf with its product: two such
      // shelves enter the same storage twice.
      if (storage->GetPickableDefinition() == shelf->GetPickableDefinition()) {
        shelfProductFromStorages.push_back(storage);
      }
    }
  }
  for (const auto& couch : couches) {
    // emplace leaves an existing entry alone and reports false, so a repeated id stops the start
    // with an error instead of hiding one of the couches.
    if (!couchDic.emplace(couch->ID, couch).second) throw engine::ArgumentError("Two couches have the id " + couch->ID);
  }
  // Comes last, when the lists and the couch index are complete.
  if (ShopItemManager* shop = ShopItemManager::Instance()) shop->InitAfterSceneLoad();
}

// Rebuilds the four lists from the full ones rather than adding to them, so it can be called any
// number of times without duplicates.
void InstanceManager::UpdateActiveState() {
  activeShelves = UnlockedOf(shelves);
  activeCounters = UnlockedOf(counters);
  activeCouches = UnlockedOf(couches);
  activeStorages = UnlockedOf(storages);
}

const CurrencyIcons& InstanceManager::GetCurrentStoreCurrencyIcons() const {
  return CurrencyIconSo->GetCurrencyIcon(ConfigManager::CurrentStoreIndex());
}

const CurrencyIcons& InstanceManager::GetCurrentActivityStoreCurrencyIcons() const {
  return CurrencyIconSo->GetCurrencyIcon(PersistenceData::Instance().CurrentActivityStoreIndex());
}

ui::Sprite InstanceManager::GetNoAdsIcon() const { return RewardIconSo->GetIconById("NoADS"); }
ui::Sprite InstanceManager::GetDiamondIcon() const { return RewardIconSo->GetIconById("Diamond"); }
ui::Sprite InstanceManager::GetSkillCoin() const { return RewardIconSo->GetIconById("SkillCoin"); }

Counter* InstanceManager::GetMinCustomerCounter() const {
  Counter* best = nullptr;
  for (const auto& counter : counters) {
    // Goes by whether the object is active, not by the activeCounters snapshot.
    if (!counter->GetObject().IsActive()) continue;
    // The strict comparison keeps the earlier counter on a tie: with lines of 3, 1 and 1 the
    // second counter wins.
    if (!best || counter->GetWaitingCustomersCount() < best->GetWaitingCustomersCount()) best = counter;
  }
  return best;
}

Shelf* InstanceManager::GetRandomActiveShelfWithAvaliableServingPoint() const {
  // The empty list is caught first, so that a pick is made from at least one shelf.
  return activeShelves.empty() ? nullptr : engine::Random::Instance().Pick(activeShelves).Get();
}

Shelf* InstanceManager::FindOutOfStockShelf() const {
  // The test is for a shelf that is not full, so one that lacks a single item already counts.
  const auto shelf = std::ranges::find_if_not(shelves, &Shelf::IsFull);
  return shelf == shelves.end() ? nullptr : shelf->Get();
}

// Like the single search it takes in partly filled shelves, but it passes over those whose object
// is inactive.
std::vector<Shelf*> InstanceManager::FindOutOfStockShelfs() const {
  std::vector<Shelf*> found;
  for (const auto& shelf : shelves) {
    if (shelf->GetObject().IsActive() && !shelf->IsFull()) found.push_back(shelf);
  }
  return found;
}

// Relies on the active lists, so a facility unlocked since the last UpdateActiveState is not
// filled.
void InstanceManager::FillAllShelfs() const {
  for (const auto& shelf : activeShelves) shelf->Fill();
  for (const auto& storage : activeStorages) storage->Fill();
}

void InstanceManager::SetAllCounterCashMultiply(float AreaManagerCashMultiplier, int ExtraMaxCustomerNum) const {
  // Goes through the full list, so a counter that is still locked already has the bonus when it
  // opens.
  for (const auto& counter : counters) counter->AreaManagerCashMultiplier = AreaManagerCashMultiplier;
  for (const auto& shelf : shelves) shelf->ExtraMaxCustomerNum = ExtraMaxCustomerNum;
  // Called after the loop, when the shelves have their new allowance.
  CustomerAssignerManagerController::Instance()->UpgradeCustomerMaxCount();
}

void InstanceManager::SetVIPMultiply(const std::string& vipID, float cashMultiply, int ExtraMaxCustomerNum,
                                     bool IsAutoWakeUp) const {
  // Searches the list rather than couchDic, which stays empty until OnStart.
  const auto couch = std::ranges::find(couches, vipID, &Couch::ID);
  // An unknown id is logged and leaves the couches as they were.
  if (couch == couches.end()) return Debug::LogError("No couch has the id " + vipID);
  (*couch)->ExtraMaxCustomerNum = ExtraMaxCustomerNum;
  (*couch)->AreaManagerCashMultiplier = cashMultiply;
  (*couch)->IsAutoWakeUp = IsAutoWakeUp;
}

}  // namespace Tolvane
