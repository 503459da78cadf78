#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/gameplay/inventory/IInteractor.h"
#include "game/gameplay/inventory/Inventory.h"

namespace Tolvane::Brimwork {

enum class InventoryManagerVisibilityType { Default = 0, AlwaysVisible = 1, AlwaysInvisible = 2 };
BOOST_DESCRIBE_ENUM(InventoryManagerVisibilityType, Default, AlwaysVisible, AlwaysInvisible)

// What an actor carries. It routes each kind to the hands or out of sight, answers the zones, and credits the player's
// cash. Operations that name no kind work on the hands, unless the actor hides everything.
class InventoryManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<InventoryManager>& fields);

  bool IsInteractable() const { return Interactor().IsInteractable(); }
  bool IsNotMoving() const { return Interactor().IsNotMoving(); }
  InteractorType CanInteractorType() const { return Interactor().CanInteractorType(); }
  bool IsPlayer() const { return isPlayer; }

  const InventoryBase& GetInventoryBase(bool visible) const;
  InventoryBase& GetInventoryBase(bool visible);

  // Whether the actor would accept one more of that kind.
  bool CanTakePickable(const PickableDefinition& definition) const;
  void AddPickable(Pickable& item);
  // Takes the newest item of that kind out of the actor; null when it holds none.
  Pickable* TakePickable(const PickableDefinition& definition);
  Pickable* TakeRandomPickable();
  Pickable* TakeRandomVisiblePickable() { return _inventoryVisible.TakeRandomSellablePickable(); }
  Pickable* TakeRandomInvisiblePickable() { return _inventoryInvisible.TakeRandomSellablePickable(); }

  bool ContainsPickable(const PickableDefinition& definition) const { return GetPickableCount(definition) > 0; }
  int GetPickableCount(const PickableDefinition& definition) const;
  const PickableList& GetPickables() const { return GetInventoryBase(true).GetPickables(); }
  int GetAllVisiblePickableCount() const { return GetInventoryBase(true).Count(); }
  bool IsEmpty() const { return GetAllVisiblePickableCount() == 0; }
  bool IsFull() const { return GetAllVisiblePickableCount() >= GetCapacity(); }
  int GetCapacity() const { return _inventoryVisible.Capacity(); }
  void ChangeCapacity(int capacity) { _inventoryVisible.SetCapacity(capacity); }
  // The cash value of everything held.
  int GetTotalValue() const;

  // These look at the hands alone. Empty hands hold "only" any kind.
  bool HasAnyVisiblePickable() const { return !_inventoryVisible.IsEmpty(); }
  bool HasThisTypePickable(const PickableDefinition& definition) const;
  bool OnlyHasThisTypePickable(const PickableDefinition& definition) const;
  bool HasGarbage() const;
  bool HasGarbageOnly() const;

  void ReleasePickable(Pickable& item) { GetInventoryBase(true).ReleasePickable(item); }
  void ReleaseType(std::string_view name) { GetInventoryBase(true).ReleaseType(name); }
  void ReleaseAll();

  bool collectingZoneInteratableRequired = false;
  engine::Ref<PickableDefinition> GarbageDefinition;
  bool overrideInventoryFeedingZoneSpawnInterval = false;
  float newInventoryFeedingZoneSpawnInterval = 0.1f;
  // The zone of the seat that this actor is cleaning.
  engine::Ref<engine::Collider> InteractingCollider;

  engine::Signal<Pickable&> OnAddPickable;
  engine::Signal<Pickable&> OnTakePickable;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  const IInteractor& Interactor() const;
  bool UsesHands(bool visibleKind) const;
  std::array<InventoryBase*, 2> Inventories() { return {&_inventoryVisible, &_inventoryInvisible}; }
  void OnPickableAdded(PickableDefinition& kind);
  void OnPickableRemoved(PickableDefinition& kind);
  void OnCashPickableAdded(Pickable& item);

  InventoryManagerVisibilityType _inventoryVisibilityType = InventoryManagerVisibilityType::Default;
  InventoryInvisible _inventoryInvisible;
  InventoryVisible _inventoryVisible;

  // The spheres with which the player reaches for things, known by their layers.
  engine::Ref<engine::Collider> GarbageCollider;
  engine::Ref<engine::Collider> CashCollider;
  engine::Ref<IInteractor> _interactor;
  AlwaysEnableInteraction fallbackInteractor;
  bool isPlayer = false;
};

}  // namespace Tolvane::Brimwork
