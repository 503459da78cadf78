#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "game/gameplay/pickables/PickableStack.h"
#include "game/gameplay/stations/RowColumnHeight.h"
#include "game/gameplay/stations/StationRoles.h"

namespace Tolvane::Brimwork::Processors::Spawners {

// The settings of a goods source, a garbage spot or a pile of money.
class SpawnerDefinition final : public engine::Asset {
 public:
  static void Describe(engine::Fields<SpawnerDefinition>& fields);

  engine::Ref<PickableDefinition> SpawningPickable;
  float SpawnInterval = 1;
  float InventoryFeedingInterval = 0.1f;
  RowColumnHeight SpawningLayout;
  float JumpDuration = 0.3f;
  float JumpHeight = 1;
  // How far a pile of money is lifted to make room for its manager's bar.
  float ExtraHeight = 0.2f;
};

// A station that makes items out of nothing and stacks them round its feeding zone.
class Spawner : public engine::Component, public IPickableProvider {
 public:
  static void Describe(engine::Fields<Spawner>& fields);

  void SetStockpilePoint(engine::Object& point) override;
  PickableDefinition& GetPickableDefinition() const override { return *_definition->SpawningPickable; }
  float InventoryFeedingInterval() const override { return _definition->InventoryFeedingInterval; }
  Pickable* GetProduct() override { return _spawnedPickables.Pop(); }
  int GetProductCount() const override { return _spawnedPickables.Count(); }
  int GetTotalValue() const override { return TotalCashValue(_spawnedPickables.Items()); }

 protected:
  engine::Vec3 SlotPosition(int slot) const;
  // Sends an item to a point and turns it with the pivot, in a jump or at once.
  void Lay(Pickable& item, engine::Vec3 target, bool anim) const;

  engine::Ref<SpawnerDefinition> _definition;
  engine::Ref<engine::Object> _stackingPoint;
  PickableStack _spawnedPickables;

 private:
  void Validate() const override;
};

}  // namespace Tolvane::Brimwork::Processors::Spawners
