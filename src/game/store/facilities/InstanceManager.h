#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane {

class CleanBotStation;
class Couch;
class Counter;
class CurrencyIconScriptObject;
class EntranceButton;
class IDtoSpriteScriptObject;
class PatrolHouse;
class Shelf;
class SoundManager;
class StorageShelf;
class TutrialRoot;
class Unlockable;
class UnlockManager;
class UpgradeIconAsset;
struct CurrencyIcons;
struct ShopItem;

namespace TopUI {
class TopUIManager;
}

// The register of a store scene, through which its parts find each other.
class InstanceManager final : public engine::Component {
 public:
  // Others enter themselves here as they wake.
  static constexpr int kOrder = -1000;
  static void Describe(engine::Fields<InstanceManager>& fields);

  // Null unless a store scene is live.
  static engine::Ref<InstanceManager> Instance();

  void UpdateActiveState();

  const CurrencyIcons& GetCurrentStoreCurrencyIcons() const;
  const CurrencyIcons& GetCurrentActivityStoreCurrencyIcons() const;
  ui::Sprite GetNoAdsIcon() const;
  ui::Sprite GetDiamondIcon() const;
  ui::Sprite GetSkillCoin() const;

  // The open counter with the shortest line, the first of equals; null while none is open.
  Counter* GetMinCustomerCounter() const;
  Shelf* GetRandomActiveShelfWithAvaliableServingPoint() const;
  Shelf* FindOutOfStockShelf() const;
  std::vector<Shelf*> FindOutOfStockShelfs() const;
  bool hasAnyUnlockShelf() const { return !activeShelves.empty(); }
  void FillAllShelfs() const;

  // The bonuses of the area managers.
  void SetAllCounterCashMultiply(float AreaManagerCashMultiplier, int ExtraMaxCustomerNum) const;
  void SetVIPMultiply(const std::string& vipID, float cashMultiply, int ExtraMaxCustomerNum, bool IsAutoWakeUp) const;

  engine::Ref<engine::Object> Player;
  engine::Ref<CurrencyIconScriptObject> CurrencyIconSo;
  engine::Ref<IDtoSpriteScriptObject> RewardIconSo;
  engine::Ref<UpgradeIconAsset> UpgradeIconSo;
  engine::Ref<PatrolHouse> patrolHouse;
  engine::Ref<UnlockManager> unlockManager;
  // The store's tutorial, which makes itself known here as it wakes.
  engine::Ref<Tolvane::TutrialRoot> TutrialRoot;
  engine::Ref<TopUI::TopUIManager> TopUIManager;
  engine::Ref<Tolvane::SoundManager> SoundManager;
  // The festival's button, in a main store.
  engine::Ref<Tolvane::EntranceButton> EntranceButton;

  // Locked or not. A list that the scene leaves empty takes every facility of its kind, in the order of the scene.
  // A counter's place in its list is the cashier's number in the unlock rows, less one.
  std::vector<engine::Ref<Counter>> counters;
  std::vector<engine::Ref<Shelf>> shelves;
  std::vector<engine::Ref<Couch>> couches;
  std::vector<engine::Ref<StorageShelf>> storages;
  std::vector<engine::Ref<Unlockable>> allUnlockables;
  // Each enters itself as it wakes.
  std::vector<engine::Ref<CleanBotStation>> cleanBotStations;
  // One for each shelf.
  std::vector<engine::Ref<PickableDefinition>> currentStoreAllPickableDefinitions;

  // These are known from the start on.
  std::vector<engine::Ref<Shelf>> activeShelves;
  std::vector<engine::Ref<Counter>> activeCounters;
  std::vector<engine::Ref<Couch>> activeCouches;
  std::vector<engine::Ref<StorageShelf>> activeStorages;
  std::vector<engine::Ref<StorageShelf>> shelfProductFromStorages;
  std::map<std::string, engine::Ref<Couch>> couchDic;

  // Set by a rebirth, so that nothing is paid into the record that it has just wiped.
  bool StopSpawnMoneyDuringLoadingScene = false;

  engine::Signal<> OnPurchaseSuccess;
  engine::Signal<const ShopItem&> OnPurchaseSuccessWithShopItem;
  engine::Signal<const std::string& /*areaID*/, bool /*isFromUserPurchase*/> OnAreaManagerStateChange;

 private:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace Tolvane
