/*
 * Filters out runs that are closed, full or just served, and returns all that share the best rank,
 * or an empty list.
 */
#include "game/store/staff/Restocking.h"

#include <optional>
#include <tuple>

namespace Tolvane::Brimwork::Workers {

std::vector<int> MostUrgentRuns(std::span<const RunOutlook> runs, int last) {
  std::vector<int> best;
  std::optional<std::tuple<bool, Stock, bool>> bestRank;
  for (int i = 0; i < std::ssize(runs); ++i) {
    const RunOutlook& run = runs[i];
    if (i == last || !run.open || run.stock == Stock::Full) continue;
    // Tuples compare from left to right and the smallest wins. After run 1, equally free and low
    // runs 0 and 2 differ only in the last field, true against false, so run 2 wins.
    const std::tuple rank(run.storageOccupied, run.stock, i < last);
    if (!bestRank || rank < *bestRank) {
      bestRank = rank;
      best.clear();
    }
    if (rank == *bestRank) best.push_back(i);
  }
  return best;
}

}  // namespace Tolvane::Brimwork::Workers
