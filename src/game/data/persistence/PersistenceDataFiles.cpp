/*
 * Moves the save between decoded records, one file per record on this device, and the single blob
 * kept in the cloud. Going out, the files are read as they lie on disk and joined without being
 * decoded. Coming in, DecodeBlob splits, decodes and checks the blob, and WriteLocalFiles encodes
 * the records again and writes them in one call. The account's file has to come first in a blob,
 * since only its position tells it from a store's.
 */
#include <algorithm>

#include "engine/core/Text.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/data/persistence/RecordFile.h"

namespace Tolvane {
namespace {

// The blob is one save file after another, the account's first, each behind its length in four little-endian bytes.
constexpr size_t kLengthBytes = 4;

struct Records {
  globalData account;
  std::vector<sceneData> stores;
};

[[noreturn]] void FailForMissingFile() { throw platform::SaveFileError("File not found"); }

void CheckStoreIndex(int index) {
  if (index < 0 || index >= PersistenceData::MAX_STORE_COUNT) {
    throw engine::FormatError(engine::Format("There can be no save of store {0}", index));
  }
}

// Returns each store at most once and only with an index from 0 to MAX_STORE_COUNT - 1, which
// WriteCombineDataIntoLocal relies on. Stores 2, 5, 2 in the blob come out as 5, 2, with the
// second record of store 2.
Records DecodeBlob(const std::string& blob) {
  const std::vector<std::string> files = PersistenceData::SplitData(blob);
  if (files.empty()) throw engine::FormatError("The cloud save is empty");
  Records records{RecordFile::Decode<globalData>(files.front()), {}};
  for (size_t i = 1; i < files.size(); ++i) {
    sceneData store = RecordFile::Decode<sceneData>(files[i]);
    CheckStoreIndex(store.StoreIndex);
    // Of two records for one store the later counts.
    std::erase_if(records.stores, [&](const sceneData& earlier) { return earlier.StoreIndex == store.StoreIndex; });
    records.stores.push_back(std::move(store));
  }
  return records;
}

}  // namespace

std::string PersistenceData::GetGlobalSaveName() { return std::string(FILE_PREFIX) + "quib_global"; }

std::string PersistenceData::GetSceneSaveName(int index) {
  return std::string(FILE_PREFIX) + "quib_scene_" + std::to_string(index);
}

bool PersistenceData::IsLocalSaveFileExist() { return Platform().saveFiles.Exists(GetGlobalSaveName()); }

engine::DateTime PersistenceData::GetLocalFileTimestamp() {
  const auto written = Platform().saveFiles.LastWriteTime(GetGlobalSaveName());
  if (!written) FailForMissingFile();
  return engine::DateTime::FromUnixSeconds(*written).ToLocalTime();
}

globalData PersistenceData::CreateGlobalDataFromLocal() {
  auto account = RecordFile::Read<globalData>(GetGlobalSaveName());
  if (!account) FailForMissingFile();
  return std::move(*account);
}

// Checks and encodes everything before the one Write, so a bad index throws with the disk
// untouched. Files of stores not in the list are left alone; removing them is up to the caller.
void PersistenceData::WriteLocalFiles(const globalData& account, const std::vector<sceneData>& stores) {
  std::vector<platform::SaveFile> files;
  for (const sceneData& store : stores) {
    CheckStoreIndex(store.StoreIndex);
    files.push_back({GetSceneSaveName(store.StoreIndex), RecordFile::Encode(store)});
  }
  files.push_back({GetGlobalSaveName(), RecordFile::Encode(account)});
  Platform().saveFiles.Write(files);
}

void PersistenceData::DebugChangeSaveFile(const std::function<void(globalData&, std::vector<sceneData>&)>& edit) {
  Records records = DecodeBlob(GetCombineDataFromLocalFile());
  if (edit) edit(records.account, records.stores);
  WriteLocalFiles(records.account, records.stores);
}

std::vector<std::string> PersistenceData::GetAllSplitDataFileFromLocalFile() {
  auto account = Platform().saveFiles.Read(GetGlobalSaveName());
  if (!account) FailForMissingFile();
  std::vector<std::string> files{std::move(*account)};
  for (int index = 0; index < MAX_STORE_COUNT; ++index) {
    // Stores without a file are skipped, so a position in the list is no store index: with stores
    // 0 and 3 saved, store 3 sits at position 2.
    if (auto store = Platform().saveFiles.Read(GetSceneSaveName(index))) files.push_back(std::move(*store));
  }
  return files;
}

std::string PersistenceData::GetCombineDataFromLocalFile() {
  return CombineSplitFilesIntoOne(GetAllSplitDataFileFromLocalFile());
}

std::string PersistenceData::CombineSplitFilesIntoOne(const std::vector<std::string>& files) {
  std::string blob;
  for (const std::string& file : files) {
    // Lowest byte first: a file of 300 bytes gets 44, 1, 0, 0, and SplitData reads back 44 + 1 *
    // 256.
    for (size_t byte = 0; byte < kLengthBytes; ++byte) blob += static_cast<char>(file.size() >> (8 * byte));
    blob += file;
  }
  return blob;
}

std::vector<std::string> PersistenceData::SplitData(const std::string& combinedData) {
  std::vector<std::string> files;
  for (std::string_view rest = combinedData; !rest.empty();) {
    if (rest.size() < kLengthBytes) throw engine::FormatError("The cloud save ends in the middle of a length");
    size_t length = 0;
    // Without the step through uint8_t, a byte of 128 or more could count as negative and spoil
    // the higher bits of the length.
    for (size_t byte = 0; byte < kLengthBytes; ++byte) length |= size_t{static_cast<uint8_t>(rest[byte])} << (8 * byte);
    rest.remove_prefix(kLengthBytes);
    // Checked before cutting, because substr would quietly return a shorter file and remove_prefix
    // past the end is undefined.
    if (length > rest.size()) throw engine::FormatError("The cloud save ends in the middle of a file");
    files.emplace_back(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  return files;
}

std::optional<globalData> PersistenceData::CreateGlobalDataFromCombineData(const std::string& data) {
  // An empty blob splits into no files, and front() on an empty vector is undefined.
  if (data.empty()) return std::nullopt;
  return RecordFile::Decode<globalData>(SplitData(data).front());
}

void PersistenceData::WriteCombineDataIntoLocal(const std::string& data) {
  // Decoded in full before anything is written, so a damaged blob throws and leaves the device's
  // save alone.
  Records records = DecodeBlob(data);
  std::vector<bool> isRestored(MAX_STORE_COUNT);
  for (const sceneData& store : records.stores) isRestored[store.StoreIndex] = true;
  // A store of this device that the cloud save has not been to is emptied in the same write as the rest, so that a
  // stop before its file is deleted cannot leave its floor beside the cloud's account. Writing comes before deleting,
  // so that a full disk leaves the device's save as it was.
  for (int index = 0; index < MAX_STORE_COUNT; ++index) {
    if (isRestored[index] || !Platform().saveFiles.Exists(GetSceneSaveName(index))) continue;
    records.stores.emplace_back().Init(index);
  }
  WriteLocalFiles(records.account, records.stores);
  // -1 is no store's index. It is set only once the write has gone through, so a throw there keeps
  // the old value.
  Instance().hasLoadStoreDataIndex = -1;
  for (int index = 0; index < MAX_STORE_COUNT; ++index) {
    if (!isRestored[index]) Platform().saveFiles.Delete(GetSceneSaveName(index));
  }
}

// The records are dropped; what a caller learns is whether DecodeBlob throws.
void PersistenceData::LogCombineData(const std::string& data) { DecodeBlob(data); }

}  // namespace Tolvane
