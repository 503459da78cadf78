#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/variables/Saveable.h"

namespace Tolvane::Brimwork::Data {

struct SaveData {
  static void Describe(engine::Fields<SaveData>& fields);

  int Version = 0;
  std::map<std::string, engine::Json> Saves;  // by the variable's id
};

// The document has had one version only, so there is nothing to bring up to date.
struct SaveUpgrader {
  void CheckAndUpgrade(SaveData&, int /*latestSaveVersion*/) const {}
};

// Keeps a list of variables in a document of their own, apart from the save records.
class SaveManager final : public engine::Asset {
 public:
  static constexpr int SAVE_VERSION = 0;

  static void Describe(engine::Fields<SaveManager>& fields);

  // A document that cannot be read is logged and set aside, and counts as absent: every variable takes its initial
  // value.
  void RestoreAll();
  // False, after logging, when the document could not be written.
  bool SaveAll() const;

  engine::Signal<> RestoreCompleted;

 private:
  void RestoreFrom(const std::string& document) const;

  std::vector<engine::Ref<SaveableBase>> _saveables;
};

}  // namespace Tolvane::Brimwork::Data
