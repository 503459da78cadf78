#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/SaveFileStore.h"
#include "platform/local/DataFolder.h"

namespace platform::local {

// Keeps NAME behind a checksum line, its previous version as NAME.good and whatever could not be read as
// NAME.damaged-N. Files written together are all replaced or none, even when the process stops part way.
class LocalSaveFileStore final : public SaveFileStore {
 public:
  // Creates the folder and claims it. Throws SaveFileError, worded for the player, when another game has it.
  LocalSaveFileStore(std::filesystem::path folder, ErrorLog logError);
  ~LocalSaveFileStore() override;

  LocalSaveFileStore(const LocalSaveFileStore&) = delete;
  LocalSaveFileStore& operator=(const LocalSaveFileStore&) = delete;

  // The folder that it claimed, through which the game's other files in it are written too.
  const DataFolder& Folder() const { return dataFolder; }

  bool Exists(const std::string& name) override;
  std::optional<std::string> Read(const std::string& name, const Decoder& decode = {}) override;
  void Write(const std::vector<SaveFile>& files) override;
  std::shared_future<void> WriteInBackground(std::vector<SaveFile> files) override;
  void Delete(const std::string& name) override;
  std::optional<int64_t> LastWriteTime(const std::string& name) override;
  std::optional<std::string> ReadDocument(const std::string& name, const Decoder& decode) override;
  void WriteDocument(const std::string& name, const std::string& text) override;

 private:
  const SaveFile* FindInFlight(const std::string& name) const;
  void AwaitBackgroundWrite();
  void LogSetAside();
  void Commit(const std::vector<SaveFile>& files);
  void WritePlan(const std::vector<SaveFile>& files);
  void FinishInterruptedWrite();
  void Retire(const std::filesystem::path& path);
  void WriteDraft(const std::filesystem::path& path, std::string_view content);
  void MakeWayFor(const std::filesystem::path& path);
  void NoteSetAside(std::string said);

  // Gives the bytes, or nothing when the file is missing. What cannot be read or decoded is logged and set aside.
  using Reader = std::optional<std::string> (*)(const std::filesystem::path& path, std::string& problem);
  std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path, Reader read, const Decoder& decode);

  const DataFolder dataFolder;
  const std::filesystem::path folder;
  ErrorLog logError;
  std::vector<SaveFile> inFlight;
  std::shared_future<void> backgroundWrite;
  // Found while writing, perhaps on another thread while a document is written on this one, and logged once that
  // write is over.
  std::mutex setAsideGuard;
  std::vector<std::string> setAsideUnlogged;
  // Files whose copy has been read in their place. That a missing file's copy is used is said once.
  std::set<std::string> readFromCopy;
};

}  // namespace platform::local
