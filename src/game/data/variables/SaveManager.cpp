#include "game/data/variables/SaveManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "platform/SaveFileStore.h"

namespace Tolvane::Brimwork::Data {
namespace {

constexpr char kDocument[] = "gamedata.json";

struct SaveData {
  static void Describe(engine::Fields<SaveData>& fields) { ENGINE_FIELDS(fields, Version, Saves); }

  int Version = SaveManager::SAVE_VERSION;
  std::map<std::string, engine::Json> Saves;
};

}  // namespace

void SaveManager::Describe(engine::Fields<SaveManager>& fields) { ENGINE_FIELDS(fields, _saveables); }

void SaveManager::RestoreAll() {
  if (!RestoreFromDocument()) {
    for (const auto& variable : _saveables) variable->RestoreState({});
  }
  RestoreCompleted.Emit();
}

bool SaveManager::RestoreFromDocument() {
  const std::optional<std::string> text = Platform().saveFiles.ReadDocument(kDocument);
  if (!text) return false;
  try {
    SaveData data;
    engine::FromJson(engine::Json::Parse(*text), data);
    for (const auto& variable : _saveables) {
      const auto saved = data.Saves.find(variable->GetGuid());
      if (saved != data.Saves.end()) variable->RestoreState(saved->second);
    }
    return true;
  } catch (const engine::FormatError& error) {
    Debug::LogErrorFormat("Cannot read {0}: {1}", kDocument, error.what());
    return false;
  }
}

bool SaveManager::SaveAll() const {
  SaveData data;
  for (const auto& variable : _saveables) {
    engine::Json state = variable->CaptureState();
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
