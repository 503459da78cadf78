#pragma once

#include <vector>

#include "game/data/variables/Saveable.h"

namespace Tolvane::Brimwork::Data {

// A saved list in which no number stands twice.
class UniqueIntListVariable final : public Saveable<std::vector<int>> {
 public:
  bool Contains(int element) const;
  void AddElement(int element);
  // Takes the place of the entry at that index.
  void AddElementAt(int index, int element);
  // Tells no one.
  void Sort();
};

}  // namespace Tolvane::Brimwork::Data
