#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct SaveFile {
  std::string name;
  std::string bytes;
};

// Why storage refused a change, as far as the player could mend it.
enum class SaveTrouble {
  Other,
  NoRoom,        // the disk, or the player's share of it, is full
  NoPermission,  // the folder, or the file system it is on, may not be written
  FolderGone,    // the data folder was moved or deleted, or its lock taken, while the game ran
};

// Storage refused a change. The files it concerned are as they were.
class SaveFileError : public std::runtime_error {
 public:
  explicit SaveFileError(const std::string& message, SaveTrouble trouble = SaveTrouble::Other)
      : std::runtime_error(message), trouble(trouble) {}

  SaveTrouble Trouble() const { return trouble; }

 private:
  SaveTrouble trouble;
};

// Named files in the game's data folder. Whenever the process or the machine stops, the files of one write are all
// their old or all their new selves, and damage done to them afterwards is noticed. Every change throws SaveFileError
// when it cannot be made.
class SaveFileStore {
 public:
  // Throws when the bytes are not what the file should hold.
  using Decoder = std::function<void(const std::string& bytes)>;

  virtual ~SaveFileStore() = default;

  virtual bool Exists(const std::string& name) = 0;

  // The file's bytes, or nothing when there is no sound version of it. A file that is damaged, or that `decode`
  // refuses, is logged and set aside, and its last good copy takes its place.
  virtual std::optional<std::string> Read(const std::string& name, const Decoder& decode = {}) = 0;

  // Returns once the files are safely stored. When there is no room for all of them, none is replaced.
  virtual void Write(const std::vector<SaveFile>& files) = 0;

  // The same without the wait: the result tells how it went. Reads see the new bytes at once, and later changes queue
  // up behind it.
  [[nodiscard]] virtual std::shared_future<void> WriteInBackground(std::vector<SaveFile> files) = 0;

  // Takes the last good copy with it. A missing file is no error.
  virtual void Delete(const std::string& name) = 0;

  // In Unix seconds.
  virtual std::optional<int64_t> LastWriteTime(const std::string& name) = 0;

  // A document is stored exactly as given: it is replaced as a whole too, but has neither checksum nor copy. One that
  // `decode` refuses is logged and set aside.
  virtual std::optional<std::string> ReadDocument(const std::string& name, const Decoder& decode) = 0;
  virtual void WriteDocument(const std::string& name, const std::string& text) = 0;
};

}  // namespace platform
