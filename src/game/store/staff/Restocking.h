#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace Tolvane {
class Shelf;
class StorageShelf;
}  // namespace Tolvane

namespace Tolvane::Brimwork::Workers {

// A shelf that a restocker serves, and where its product is fetched from.
struct SupplyRun {
  engine::Ref<Shelf> shelf;
  engine::Ref<StorageShelf> storage;
};

enum class Stock { Empty, Low, Full };

struct RunOutlook {
  bool open = true;  // both ends are unlocked
  Stock stock = Stock::Full;
  bool storageOccupied = false;
};

// The runs that a restocker draws its next from. Never the last one again; a free storage beats an occupied one, then
// an empty shelf a low one, then one further down the list an earlier one.
std::vector<int> MostUrgentRuns(std::span<const RunOutlook> runs, int last);

}  // namespace Tolvane::Brimwork::Workers
