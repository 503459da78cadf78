/*
 * Turns a slot number into a point on a centred grid of rows, columns and layers, and a point in a
 * pivot's frame into one in the world. Stations use the first to place item after item and the
 * second when they need a world target. The grid's own check on loading keeps the divisions in the
 * slot arithmetic valid.
 */
#include "game/gameplay/stations/RowColumnHeight.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/gameplay/actors/PlayerBonuses.h"

namespace Tolvane::Brimwork::Processors {

void RowColumnHeight::Describe(engine::Fields<RowColumnHeight>& fields) {
  ENGINE_FIELDS(fields, RowCount, ColumnCount, HeightCount, HeightBias, HeightOffset, RowColumnOffset, RowColumnOffset2,
                TotalBias, IsAdBufferEnabled);
}

void RowColumnHeight::OnLoaded() const {
  // GetPoint divides by both counts, so a zero in either would be a division by zero.
  if (RowCount < 1 || ColumnCount < 1) throw engine::ArgumentError("a layout needs at least one row and one column");
}

// Asked anew at each call, so capacity follows the bonus: a 2 by 3 grid with one layer holds 6,
// and with 2 extra layers 18.
int RowColumnHeight::ExtraCapcity() const { return IsAdBufferEnabled ? PlayerBonuses::ExtraLayers() : 0; }

}  // namespace Tolvane::Brimwork::Processors

namespace Tolvane::Brimwork::Helpers::MarlowHelper {

// With 2 rows and 3 columns, slot 7 is column 7 % 3 = 1, row 7 / 3 % 2 = 0 and layer 7 / 6 = 1.
engine::Vec3 GetPoint(int currentIndex, const Processors::RowColumnHeight& grid) {
  const int column = currentIndex % grid.ColumnCount;
  const int row = currentIndex / grid.ColumnCount % grid.RowCount;
  const int layer = currentIndex / (grid.RowCount * grid.ColumnCount);
  // Three columns give -1, 0 and 1, two give -0.5 and 0.5. Doubling the index first keeps the
  // halves that integer division would lose.
  const auto centred = [](int index, int count) { return static_cast<float>(2 * index - (count - 1)) / 2; };
  return grid.TotalBias + engine::Vec3(grid.RowColumnOffset2 * centred(column, grid.ColumnCount),
                                       grid.HeightBias + grid.HeightOffset * static_cast<float>(layer),
                                       grid.RowColumnOffset * centred(row, grid.RowCount));
}

engine::Vec3 ToWorld(const engine::Object& pivot, engine::Vec3 point) {
  return pivot.Position() + pivot.Rotation() * point;
}

}  // namespace Tolvane::Brimwork::Helpers::MarlowHelper
