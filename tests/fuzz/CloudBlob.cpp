#include "fuzz/Fuzzing.h"
#include "game/data/persistence/PersistenceData.h"

using Tolvane::PersistenceData;

namespace {

std::string DeviceSave() {
  return PersistenceData::IsLocalSaveFileExist() ? PersistenceData::GetCombineDataFromLocalFile() : "";
}

// What the dialog and the map work out from a restored account.
void LookAt(const Tolvane::globalData& account) {
  PersistenceData::GetMaxSceneUnLocked(account);
  for (const auto& [index, store] : account.GlobalStoreDatas) {
    store.GetStorageAndOfflineMoney();
    Accepts([&] { store.HasUncollectedHotelPassRewards(); });
  }
}

void TryAsBlob(const std::string& input) {
  static std::string saved = DeviceSave();
  Accepts([&] { PersistenceData::CreateGlobalDataFromCombineData(input); });
  if (!Accepts([&] { PersistenceData::WriteCombineDataIntoLocal(input); })) {
    return Require(DeviceSave() == saved, "a refused blob changes no file");
  }
  saved = DeviceSave();
  PersistenceData::LogCombineData(saved);
  LookAt(PersistenceData::CreateGlobalDataFromLocal());
}

}  // namespace

// A file that grows or shrinks no longer fits its length, so the input is also given a length of its own.
void Try(const std::string& input) {
  TryAsBlob(input);
  TryAsBlob(PersistenceData::CombineSplitFilesIntoOne({input}));
}
