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

}  // namespace

void Try(const std::string& input) {
  static std::string saved = DeviceSave();
  Accepts([&] { PersistenceData::CreateGlobalDataFromCombineData(input); });
  if (!Accepts([&] { PersistenceData::WriteCombineDataIntoLocal(input); })) {
    return Require(DeviceSave() == saved, "a refused blob changes no file");
  }
  saved = DeviceSave();
  PersistenceData::LogCombineData(saved);
  LookAt(PersistenceData::CreateGlobalDataFromLocal());
}
