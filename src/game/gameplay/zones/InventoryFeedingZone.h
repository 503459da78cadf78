#pragma once

#include "game/gameplay/TagsAndLayers.h"
#include "game/gameplay/zones/InventoryZone.h"
#include "game/gameplay/zones/ZoneHelpers.h"

namespace Tolvane::Brimwork {

// Hands a station's items to the actors inside. They share one timer, and so one pace.
class InventoryFeedingZone final : public InventoryZone {
 public:
  static void Describe(engine::Fields<InventoryFeedingZone>& fields);

  IPickableProvider* PickableProvider() const { return _pickableProvider; }
  int GetTotalValue() const { return _pickableProvider->GetTotalValue(); }
  float GetSpawnInterval(const InventoryManager& actor) const;
  // Treats the actor as gone, wherever it stands.
  void RemoveInventory(const InventoryManager& actor);

  bool ifLimitInventoryManagerGettingNum = false;
  int limitNum = 10;
  bool isSpawinningCash = false;
  bool playerKeepFeedingUntilEmptyWhenLeaveZoneForPlayer = false;

 private:
  void OnWake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Admit(InventoryManager& actor);
  bool IsInside(const InventoryManager& actor) const;
  bool HasProducts() const { return _pickableProvider->GetProductCount() > 0; }
  bool HasBusinessWith(const InventoryManager* actor) const;
  bool IsBlocked(const InventoryManager& actor) const;
  // Whether a gift is due; if not, and the actor could take one, the timer runs for a frame.
  bool WaitedFor(const InventoryManager& actor);
  engine::Routine FeedGoods(Actor actor);
  void TellWhenHandsAreFull(InventoryManager& actor) const;
  engine::Routine FeedCash(Actor actor);
  void GiveProduct(InventoryManager& actor);
  void GiveCash(InventoryManager& actor);
  void GiveNote(InventoryManager& actor, Pickable& note);
  void ReportCollectedCash();

  engine::Ref<engine::Object> _iCollectableContainedGameObject;
  engine::Ref<OnEnterHint> onEnterHint;
  std::string playerTag{kPlayerTag};

  std::vector<Actor> _inventoryManagerInsideList;
  engine::Ref<IPickableProvider> _pickableProvider;
  float _feedingTimer = 0;
  bool PickUpCashSoundPending = false;
  float _lastAddMoneyTime = 0;
  int _addMoneyTotal = 0;
};

// How many notes leave a pile at once. With no interval the whole pile does.
int NotesPerGift(float interval, float frameTime, int notesInPile);

}  // namespace Tolvane::Brimwork
