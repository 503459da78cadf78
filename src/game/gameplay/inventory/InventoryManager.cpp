/*
 * Joins an actor's two inventories behind one interface and picks between them by the kind's
 * Visible flag and the actor's visibility setting. Waking finds the actor's role and stacking
 * points, and enabling connects the inventories' signals. From then on each change in either
 * inventory comes back through those signals, which drive the tutorial triggers, the kind's
 * counter and the player's money. Callers ask CanTakePickable before AddPickable, which does not
 * check for room itself.
 */
#include "game/gameplay/inventory/InventoryManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/variables/IntVariable.h"
#include "game/gameplay/actors/MarlowMover.h"
#include "game/gameplay/actors/PlayerBonuses.h"
#include "game/gameplay/pickables/Pickable.h"
#include "game/tutorial/TutorialCommonTrigger.h"
#include "game/tutorial/TutorialIds.h"

namespace Tolvane::Brimwork {
namespace {

constexpr float kBaseReach = 0.5f;

// Returns the first match among the object and its children, or null, which SetReach accepts.
engine::Collider* ColliderOnLayer(const engine::Object& body, std::string_view layer) {
  for (engine::Collider* collider : body.GetAllInChildren<engine::Collider>()) {
    if (collider->GetLayer() == engine::CollisionLayer::Named(layer)) return collider;
  }
  return nullptr;
}

void SetReach(engine::Collider* sphere, PlayerLevelRewardType bonus) {
  // The bonus is a fraction on top of the base: 0 gives a radius of 0.5, and 0.4 gives 0.7.
  if (sphere) sphere->SetRadius((PlayerBonuses::LevelBonus(bonus) + 1) * kBaseReach);
}

void PublishHolding(const std::string& product) {
  TutorialCommonTrigger::PublishNotSave("hold_goods");
  TutorialCommonTrigger::PublishAndSave("hold_" + product);
  // The session trigger for a single product waits until this store level has been published.
  if (TutorialCommonTrigger::IsPublished(StoreLevelReachedId(0, 3))) {
    TutorialCommonTrigger::PublishNotSaveInSession("hold_goods_" + product);
  }
}

}  // namespace

void InventoryManager::Describe(engine::Fields<InventoryManager>& fields) {
  ENGINE_FIELDS(fields, _inventoryVisibilityType, _inventoryInvisible, _inventoryVisible,
                collectingZoneInteratableRequired, GarbageDefinition, overrideInventoryFeedingZoneSpawnInterval,
                newInventoryFeedingZoneSpawnInterval);
}
ENGINE_REGISTER(InventoryManager);

void InventoryManager::OnWake() {
  // May be null for an actor without a role; Interactor() then answers with the fallback, which is
  // always interactable and matches every kind of actor.
  _interactor = GetObject().Get<IInteractor>();
  isPlayer = GetObject().Get<MarlowMover>() != nullptr;
  for (InventoryBase* inventory : Inventories()) {
    // Items need a parent to move to, so an inventory without a stacking point uses the actor
    // itself.
    if (!inventory->StackingPoint) inventory->StackingPoint = GetObject();
  }
  if (!isPlayer) return;
  GarbageCollider = ColliderOnLayer(GetObject(), "GarbageReach");
  CashCollider = ColliderOnLayer(GetObject(), "CashReach");
}

void InventoryManager::OnEnable() {
  for (InventoryBase* inventory : Inventories()) {
    inventory->PickableAdded.Add(*this, &InventoryManager::OnPickableAdded);
    inventory->PickableRemoved.Add(*this, &InventoryManager::OnPickableRemoved);
  }
  _inventoryInvisible.CashPickabaleAdded.Add(*this, &InventoryManager::OnCashPickableAdded);
}

// Mirrors OnEnable connection by connection. A signal added there has to be removed here as well.
void InventoryManager::OnDisable() {
  for (InventoryBase* inventory : Inventories()) {
    inventory->PickableAdded.Remove(*this);
    inventory->PickableRemoved.Remove(*this);
  }
  _inventoryInvisible.CashPickabaleAdded.Remove(*this);
}

void InventoryManager::OnUpdate() {
  if (!isPlayer) return;
  // Set again on every update, so a changed bonus shows without any notification.
  SetReach(GarbageCollider, PlayerLevelRewardType::CleanArea);
  SetReach(CashCollider, PlayerLevelRewardType::CollectArea);
}

const IInteractor& InventoryManager::Interactor() const {
  if (_interactor) return *_interactor;
  return fallbackInteractor;
}

bool InventoryManager::UsesHands(bool visibleKind) const {
  // Only Default looks at the kind. The other two settings send everything to one side, whatever
  // the caller passes.
  if (_inventoryVisibilityType == InventoryManagerVisibilityType::Default) return visibleKind;
  return _inventoryVisibilityType == InventoryManagerVisibilityType::AlwaysVisible;
}

const InventoryBase& InventoryManager::GetInventoryBase(bool visible) const {
  if (UsesHands(visible)) return _inventoryVisible;
  return _inventoryInvisible;
}

InventoryBase& InventoryManager::GetInventoryBase(bool visible) {
  if (UsesHands(visible)) return _inventoryVisible;
  return _inventoryInvisible;
}

bool InventoryManager::CanTakePickable(const PickableDefinition& definition) const {
  if (!IsInteractable()) return false;
  // Hands that hold garbage refuse any other visible kind. More garbage is still accepted while
  // there is room, and hidden kinds are not held up by it.
  const bool goodsOnGarbage = definition.Visible && GarbageDefinition != &definition && HasGarbage();
  return !goodsOnGarbage && GetInventoryBase(definition.Visible).CanTakePickable();
}

void InventoryManager::AddPickable(Pickable& item) {
  GetInventoryBase(item.Definition().Visible).AddPickable(item);
  // Comes after the inventory's own signal, so the tutorial and counter are already up to date for
  // these listeners.
  OnAddPickable.Emit(item);
}

Pickable* InventoryManager::TakePickable(const PickableDefinition& definition) {
  Pickable* item = GetInventoryBase(definition.Visible).TryTakePickable(definition);
  if (item) OnTakePickable.Emit(*item);
  return item;
}

Pickable* InventoryManager::TakeRandomPickable() {
  // With nothing hidden the hands are drawn from, which gives null if they are empty too. When
  // both sides hold something, each has an even chance, and a draw that is not for sale gives null
  // without trying the other side.
  if (_inventoryInvisible.IsEmpty()) return TakeRandomVisiblePickable();
  const bool hidden = _inventoryVisible.IsEmpty() || engine::Random::Instance().Value() > 0.5f;
  return hidden ? TakeRandomInvisiblePickable() : TakeRandomVisiblePickable();
}

int InventoryManager::GetPickableCount(const PickableDefinition& definition) const {
  return GetInventoryBase(definition.Visible).HasPickableNum(definition);
}

int InventoryManager::GetTotalValue() const {
  return TotalCashValue(_inventoryVisible.GetPickables()) + TotalCashValue(_inventoryInvisible.GetPickables());
}

bool InventoryManager::HasThisTypePickable(const PickableDefinition& definition) const {
  return _inventoryVisible.ContainsPickable(definition);
}

bool InventoryManager::OnlyHasThisTypePickable(const PickableDefinition& definition) const {
  // Compares counts, so 3 of 3 is true and 2 of 3 is false. Empty hands compare 0 with 0, so
  // HasGarbageOnly is also true for them once a garbage kind is set.
  return _inventoryVisible.HasPickableNum(definition) == _inventoryVisible.Count();
}

bool InventoryManager::HasGarbage() const { return GarbageDefinition && HasThisTypePickable(*GarbageDefinition); }

bool InventoryManager::HasGarbageOnly() const {
  return GarbageDefinition && OnlyHasThisTypePickable(*GarbageDefinition);
}

void InventoryManager::ReleaseAll() {
  for (InventoryBase* inventory : Inventories()) inventory->ReleaseAll();
}

void InventoryManager::OnPickableAdded(PickableDefinition& kind) {
  // Garbage is published for any actor, goods only for the player. Cash does not come this way,
  // because AddPickable sends it out on its own signal.
  if (GarbageDefinition == &kind) {
    TutorialCommonTrigger::PublishAndSave("hold_garbage");
  } else if (isPlayer) {
    PublishHolding(kind.Name());
  }
  if (kind.Variable) kind.Variable->SetRuntimeValue(kind.Variable->RuntimeValue() + 1);
}

void InventoryManager::OnPickableRemoved(PickableDefinition& kind) {
  // Remove emits for every kind, so releasing an item to its pool counts as placing it, just as
  // handing it over does.
  if (GarbageDefinition == &kind) {
    TutorialCommonTrigger::PublishAndSave("place_garbage");
  } else if (isPlayer) {
    TutorialCommonTrigger::PublishAndSave("place_goods");
    TutorialCommonTrigger::PublishAndSave("place_" + kind.Name());
  }
}

// Credited as it leaves the floor, so that no money is ever only in the air.
void InventoryManager::OnCashPickableAdded(Pickable& item) {
  // Cash picked up by other actors does not become the player's money.
  if (!isPlayer) return;
  TutorialCommonTrigger::PublishAndSave("hold_cash");
  PersistenceData::Instance().AddMoneyWithoutReport(item.CashValue(), true);
}

}  // namespace Tolvane::Brimwork
