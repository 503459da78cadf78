#pragma once

#include "engine/core/Math.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork::Processors {

// The grid that a station stacks its items on, centred on a pivot.
struct RowColumnHeight {
  static void Describe(engine::Fields<RowColumnHeight>& fields);
  void OnLoaded() const;

  int GetHeightCount() const { return HeightCount + ExtraCapcity(); }
  // The layers gained through the player's carry bonuses.
  int ExtraCapcity() const;
  int GetCapacity() const { return RowCount * ColumnCount * GetHeightCount(); }

  int RowCount = 1;     // along z
  int ColumnCount = 1;  // along x
  int HeightCount = 1;
  float HeightBias = 0;
  float HeightOffset = 0;      // between layers
  float RowColumnOffset = 0;   // between rows
  float RowColumnOffset2 = 0;  // between columns
  engine::Vec3 TotalBias;
  bool IsAdBufferEnabled = false;
};

}  // namespace Tolvane::Brimwork::Processors

namespace Tolvane::Brimwork::Helpers::MarlowHelper {

// A slot in the pivot's frame: columns fill first, then rows, then layers without end.
engine::Vec3 GetPoint(int currentIndex, const Processors::RowColumnHeight& rowColumnHeight);
// A point of the pivot's frame in the world, whatever the pivot's scale.
engine::Vec3 ToWorld(const engine::Object& pivot, engine::Vec3 point);

}  // namespace Tolvane::Brimwork::Helpers::MarlowHelper

namespace Tolvane::Brimwork {
namespace MarlowHelper = Helpers::MarlowHelper;
}
