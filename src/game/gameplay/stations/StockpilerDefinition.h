#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/gameplay/stations/RowColumnHeight.h"

namespace Tolvane::Brimwork::Processors::Transformers {

// The kind that a station takes and the kind that it gives. For a plain stack they are the same.
class StockpilerRuleset final : public engine::Asset {
 public:
  static void Describe(engine::Fields<StockpilerRuleset>& fields);

  engine::Ref<PickableDefinition> Input;
  engine::Ref<PickableDefinition> Output;

 private:
  void OnLoaded() override;
};

// The layout and the pace of a stack at one level.
class StockpilerDefinition : public engine::Asset {
 public:
  static void Describe(engine::Fields<StockpilerDefinition>& fields);

  int GetCapacity() const;
  // In the pivot's frame. Custom points wrap round.
  engine::Vec3 GetPoint(int index) const;
  engine::Vec3 Angles() const { return {AngleX, AngleY, AngleZ}; }
  // Re-lays every stack of the scene that uses this definition.
  void UpdatePos() const;

  engine::Ref<StockpilerRuleset> Ruleset;
  float JumpHeight = 0.8f;
  float JumpDuration = 0.3f;
  float ModifyingDurationPerItem = 0;
  float InventoryFeedingInterval = 0.1f;
  float CollectingFromInventoryInterval = 0.1f;
  bool useLocalRotation = false;
  float AngleX = 0;
  float AngleY = 0;
  float AngleZ = 0;
  bool useCustomPlacePoints = false;
  Processors::RowColumnHeight RowColumnHeight;
  engine::Vec3 customPlacePointTotalBias;
  std::vector<engine::Vec3> customPlacePoints;

 protected:
  void OnLoaded() override;
};

// One definition that holds the layouts of all levels.
class MyStockpilerDefinition final : public StockpilerDefinition {
 public:
  struct CustomPlacePoints {
    static void Describe(engine::Fields<CustomPlacePoints>& fields);
    std::vector<engine::Vec3> Points;
  };

  static void Describe(engine::Fields<MyStockpilerDefinition>& fields);

  void SetItemPlaceConfig(int level);

  std::vector<engine::Vec3> DefaultCustomPlacePoints;
  std::vector<Processors::RowColumnHeight> AllRowColumnHeight;
  std::vector<CustomPlacePoints> ExtraCustomPlacePoints;

 private:
  void OnLoaded() override;
};

}  // namespace Tolvane::Brimwork::Processors::Transformers
