#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"
#include "game/gameplay/pickables/PickableStack.h"

namespace Tolvane::Brimwork {

// The items that an actor holds in one place, oldest first.
class InventoryBase {
 public:
  static void Describe(engine::Fields<InventoryBase>& fields);
  virtual ~InventoryBase() = default;

  int Count() const { return static_cast<int>(Pickables.size()); }
  bool IsEmpty() const { return Pickables.empty(); }
  const PickableList& GetPickables() const { return Pickables; }
  virtual bool IsCapacityFull() const = 0;
  bool CanTakePickable() const { return !IsCapacityFull(); }
  bool ContainsPickable(const PickableDefinition& definition) const { return HasPickableNum(definition) > 0; }
  int HasPickableNum(const PickableDefinition& definition) const;

  void AddPickable(Pickable& item);
  // The newest item of that kind, or null.
  Pickable* TryTakePickable(const PickableDefinition& definition);
  // Draws once, and gives null when the draw is not for sale.
  Pickable* TakeRandomSellablePickable();

  // These return items to their pools and leave the rest of the column where it is.
  void ReleasePickable(Pickable& item);
  void ReleaseAll();
  // Everything except the named kind.
  void ReleaseType(std::string_view name);

  engine::Ref<engine::Object> StackingPoint;
  float PickUpDuration = 0.3f;
  Ease PickUpEase = Ease::OutCubic;
  float JumpPower = 1;

  engine::Signal<PickableDefinition&> PickableAdded;
  engine::Signal<PickableDefinition&> PickableRemoved;
  engine::Signal<Pickable&> CashPickabaleAdded;

 protected:
  virtual void AddToList(Pickable& item);
  virtual void MovePickable(Pickable& item) = 0;
  virtual void OnPickableRemoving(Pickable& /*item*/) {}

  PickableList Pickables;

 private:
  Pickable& TakePickable(Pickable& item);
  void Remove(Pickable& item);
};

// The column in the actor's hands.
class InventoryVisible final : public InventoryBase {
 public:
  static void Describe(engine::Fields<InventoryVisible>& fields);

  int Capacity() const { return _capacity + GetExtraCapacity(); }
  void SetCapacity(int capacity) { _capacity = capacity; }
  int GetExtraCapacity() const;
  bool IsCapacityFull() const override { return Count() >= Capacity(); }

 private:
  void MovePickable(Pickable& item) override;
  void OnPickableRemoving(Pickable& item) override;

  int _capacity = 2;
  // Purchases, boosts and the player's level add to the capacity.
  bool _isAdBufferEffect = false;
};

// What the actor keeps out of sight, such as cash.
class InventoryInvisible final : public InventoryBase {
 public:
  static void Describe(engine::Fields<InventoryInvisible>& fields);

  void SetCapacity(int capacity) { _capacity = capacity; }
  bool IsCapacityFull() const override { return Count() >= _capacity; }

 private:
  void AddToList(Pickable& item) override;
  void MovePickable(Pickable& item) override;

  int _capacity = 0;
  // Keeps nothing: each item goes back to its pool as it arrives.
  bool _alwaysRelease = false;
};

}  // namespace Tolvane::Brimwork
