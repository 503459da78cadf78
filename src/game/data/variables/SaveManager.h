#pragma once

#include <vector>

#include "game/data/variables/Saveable.h"

namespace Tolvane::Brimwork::Data {

// Keeps a list of variables in a document of their own, apart from the save records.
class SaveManager final : public engine::Asset {
 public:
  static constexpr int SAVE_VERSION = 0;

  static void Describe(engine::Fields<SaveManager>& fields);

  // A document that cannot be read is logged and counts as absent: every variable takes its initial value.
  void RestoreAll();
  // False, after logging, when the document could not be written.
  bool SaveAll() const;

  engine::Signal<> RestoreCompleted;

 private:
  bool RestoreFromDocument();

  std::vector<engine::Ref<SaveableBase>> _saveables;
};

}  // namespace Tolvane::Brimwork::Data
