/*
 * Checks the choice of the next shelf to restock as a pure function, from a table of outlooks, the
 * index of the last run and the indices expected back.
 */
#include <gtest/gtest.h>

#include "game/store/staff/Restocking.h"

namespace Tolvane::Brimwork::Workers {
namespace {

TEST(RestockingTest, TheMostUrgentRunsAreChosenInOrderOfNeed) {
  constexpr RunOutlook kEmpty{true, Stock::Empty}, kLow{true, Stock::Low}, kFull{true, Stock::Full};
  constexpr RunOutlook kLocked{false, Stock::Empty}, kEmptyButOccupied{true, Stock::Empty, true};
  const struct {
    // In the first case the last run was 1, so the empty shelves 2 and 4 are chosen together,
    // while the empty shelf 0 before them has to wait. A last run of -1 excludes nothing.
    const char* rule;
    std::vector<RunOutlook> runs;
    int last;
    std::vector<int> expected;
  } cases[] = {
      {"all later empty shelves", {kEmpty, kLow, kEmpty, kLow, kEmpty}, 1, {2, 4}},
      {"an earlier empty shelf before a later low one", {kEmpty, kFull, kLow}, 1, {0}},
      {"later low before earlier low", {kLow, kFull, kLow}, 1, {2}},
      {"a free storage before a greater need", {kLow, kFull, kEmptyButOccupied}, 1, {0}},
      {"an occupied storage when nothing else is left", {kFull, kFull, kEmptyButOccupied}, 1, {2}},
      {"never the last, a locked or a full one", {kEmpty, kLocked, kFull}, 0, {}},
      {"the last again after a search that failed", {kEmpty}, -1, {0}},
  };
  for (const auto& [rule, runs, last, expected] : cases) EXPECT_EQ(MostUrgentRuns(runs, last), expected) << rule;
}

}  // namespace
}  // namespace Tolvane::Brimwork::Workers
