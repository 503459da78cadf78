/*
 * Saves a list of variables as one JSON document, keyed by each variable's guid, and hands the
 * states back on restore. SaveAll has every variable capture its state; RestoreAll passes the
 * parsed states back through RestoreFrom and then emits RestoreCompleted, so listeners find the
 * values already set.
 */
#include "game/data/variables/SaveManager.h"

#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "platform/SaveFileStore.h"

namespace Tolvane::Brimwork::Data {
namespace {

constexpr char kDocument[] = "gamedata.json";

}  // namespace

void SaveData::Describe(engine::Fields<SaveData>& fields) { ENGINE_FIELDS(fields, Version, Saves); }

void SaveManager::Describe(engine::Fields<SaveManager>& fields) { ENGINE_FIELDS(fields, _saveables); }

void SaveManager::RestoreAll() {
  if (!Platform().saveFiles.ReadDocument(kDocument, [this](const std::string& text) { RestoreFrom(text); })) {
    for (const auto& variable : _saveables) variable->RestoreState({});
  }
  RestoreCompleted.Emit();
}

void SaveManager::RestoreFrom(const std::string& document) const {
  SaveData data;
  engine::FromJson(engine::Json::Parse(document), data);
  for (const auto& variable : _saveables) {
    const auto saved = data.Saves.find(variable->GetGuid());
    // A variable without an entry in the document is left as it is, not reset to its initial
    // value.
    if (saved != data.Saves.end()) variable->RestoreState(saved->second);
  }
}

bool SaveManager::SaveAll() const {
  SaveData data{.Version = SAVE_VERSION};
  for (const auto& variable : _saveables) {
    engine::Json state = variable->CaptureState();
    // Null states are left out, so they take no entry in the document.
    if (!state.IsNull()) data.Saves[variable->GetGuid()] = std::move(state);
  }
  try {
    Platform().saveFiles.WriteDocument(kDocument, engine::ToJson(data).Dump());
    return true;
  } catch (const platform::SaveFileError& error) {
    Debug::LogException(error);
    return false;
  }
}

}  // namespace Tolvane::Brimwork::Data
