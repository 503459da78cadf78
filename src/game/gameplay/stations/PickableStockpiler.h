#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/gameplay/pickables/PickableStack.h"
#include "game/gameplay/stations/StationRoles.h"
#include "game/gameplay/stations/StockpilerDefinition.h"

namespace Tolvane::Brimwork::Processors::Transformers {

// The stack of one product on a shelf or in a storage. Its feeding zone is the pivot of the layout.
class PickableStockpiler final : public engine::Component, public IPickableProvider, public IInventoryCollector {
 public:
  static void Describe(engine::Fields<PickableStockpiler>& fields);

  const std::vector<engine::Ref<StockpilerDefinition>>& AllLevelStockpilerDefinitions() const {
    return _allLevelStockpilerDefinitions;
  }
  // That of level 0 until another is set.
  StockpilerDefinition& UsingStockpilerDefinition() const;
  void SetUsingStockpilerDefinition(StockpilerDefinition& definition) { _usingStockpilerDefinition = definition; }

  bool IsEmpty() const { return _pickables.IsEmpty(); }
  // Puts every item into its slot at once, as after a change of definition.
  void UpdatePos();
  // Tops the stack up from the pool.
  void Fill();

  void SetStockpilePoint(engine::Object& point) override;
  PickableDefinition& GetPickableDefinition() const override;
  float InventoryFeedingInterval() const override { return UsingStockpilerDefinition().InventoryFeedingInterval; }
  Pickable* GetProduct() override;
  int GetProductCount() const override { return _pickables.Count(); }
  int GetTotalValue() const override { return TotalCashValue(_pickables.Items()); }

  int GetRequiredPickableDefinition(KindBuffer results) const override;
  void CollectFromInventory(Pickable& item) override;
  float CollectingFromInventoryInterval() const override;
  InventoryCollectorAmountLimitType AmountLimitType() const override { return _amountLimitType; }
  bool IsFullIfLimited() const override { return GetProductCount() >= UsingStockpilerDefinition().GetCapacity(); }

  bool FillOnUnlock = false;
  // Stacked items show their warehouse look rather than their shelf look.
  bool IsWarehouse = false;
  engine::Signal<Pickable&> OnProductTaken;

 private:
  void Validate() const override;
  engine::Vec3 GetTargetPosition(int slot) const;

  InventoryCollectorAmountLimitType _amountLimitType = InventoryCollectorAmountLimitType::Limited;
  std::vector<engine::Ref<StockpilerDefinition>> _allLevelStockpilerDefinitions;

  PickableStack _pickables;
  engine::Ref<engine::Object> _stockpilePoint;
  engine::Ref<StockpilerDefinition> _usingStockpilerDefinition;
};

}  // namespace Tolvane::Brimwork::Processors::Transformers
