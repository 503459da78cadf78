#include "platform/local/LocalSaveFileStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/local/Files.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;

// A write of several files names each, with its seal, in this file before the first of them is replaced. A start that
// finds it carries the write through, so that the files of one write are all old or all new.
constexpr const char* kWritePlan = "writing";

fs::path GoodCopyOf(fs::path path) { return path += ".good"; }
fs::path DraftOf(fs::path path) { return path += ".draft"; }

// Anything at all, a link that leads nowhere included.
bool IsPresent(const fs::path& path) {
  struct stat status{};
  return ::lstat(path.c_str(), &status) == 0;
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (number < 0) ThrowFileError("open", path);
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }

  int Get() const { return number; }

 private:
  int number;
};

uint32_t Crc32(std::string_view bytes) {
  static constexpr auto kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
      uint32_t crc = byte;
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
      table[byte] = crc;
    }
    return table;
  }();
  uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string SealOf(std::string_view bytes) { return fmt::format("quib-save {} {:08x}\n", bytes.size(), Crc32(bytes)); }

std::optional<std::string> ReadSealed(const fs::path& path, std::string& problem) {
  const std::optional<std::string> content = ReadFile(path, problem);
  if (!content) return std::nullopt;
  const size_t lineEnd = content->find('\n');
  std::string bytes = lineEnd == std::string::npos ? "" : content->substr(lineEnd + 1);
  if (lineEnd == std::string::npos || !content->starts_with(SealOf(bytes))) {
    problem = "it is damaged";
    return std::nullopt;
  }
  return bytes;
}

void DiscardDraft(const fs::path& path) { ::unlink(DraftOf(path).c_str()); }

void PublishDraft(const fs::path& path) {
  if (::rename(DraftOf(path).c_str(), path.c_str()) != 0) ThrowFileError("replace", path);
}

void SyncFolder(const fs::path& folder) {
  if (::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Get()) != 0) ThrowFileError("sync", folder);
}

void Remove(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError("delete", path);
}

bool AreOneFile(const fs::path& path, const fs::path& other) {
  struct stat one{};
  struct stat two{};
  return ::stat(path.c_str(), &one) == 0 && ::stat(other.c_str(), &two) == 0 && one.st_dev == two.st_dev &&
         one.st_ino == two.st_ino;
}

// The last good copy comes into place by a rename, once the file that it was has been replaced. Until then the two
// may be one file under two names, but never under the names that are read.
void PublishCopy(const fs::path& path) {
  const fs::path draft = DraftOf(GoodCopyOf(path));
  if (!IsPresent(draft)) return;
  if (AreOneFile(draft, path)) {
    Remove(draft);
  } else if (::rename(draft.c_str(), GoodCopyOf(path).c_str()) != 0) {
    ThrowFileError("keep a copy of", path);
  }
}

// Whether the file is whole and holds what the seal describes.
bool HasSeal(const fs::path& path, std::string_view seal) {
  std::string problem;
  const std::optional<std::string> bytes = ReadSealed(path, problem);
  return bytes && SealOf(*bytes) == seal;
}

// A name from a plan is a file of the folder, never a way out of it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

LocalSaveFileStore::LocalSaveFileStore(fs::path folderPath, ErrorLog log)
    : dataFolder(std::move(folderPath), log), folder(dataFolder.Path()), logError(std::move(log)) {
  FinishInterruptedWrite();
}

LocalSaveFileStore::~LocalSaveFileStore() {
  if (backgroundWrite.valid()) backgroundWrite.wait();
}

bool LocalSaveFileStore::Exists(const std::string& name) {
  return FindInFlight(name) || IsPresent(folder / name) || IsPresent(GoodCopyOf(folder / name));
}

std::optional<std::string> LocalSaveFileStore::Read(const std::string& name, const Decoder& decode) {
  if (const SaveFile* file = FindInFlight(name)) {
    if (!decode) return file->bytes;
    AwaitBackgroundWrite();
  }
  const fs::path path = folder / name;
  const bool isMissing = !IsPresent(path);
  if (auto bytes = ReadOrSetAside(path, ReadSealed, decode)) return bytes;
  auto copy = ReadOrSetAside(GoodCopyOf(path), ReadSealed, decode);
  // A file that was set aside has been spoken of already.
  if (readFromCopy.insert(name).second && copy && isMissing) {
    logError(fmt::format("{} is missing, so its last good copy was used", path.string()));
  }
  return copy;
}

void LocalSaveFileStore::Write(const std::vector<SaveFile>& files) {
  AwaitBackgroundWrite();
  Commit(files);
  LogSetAside();
}

std::shared_future<void> LocalSaveFileStore::WriteInBackground(std::vector<SaveFile> files) {
  AwaitBackgroundWrite();
  inFlight = std::move(files);
  backgroundWrite = std::async(std::launch::async, [this] { Commit(inFlight); });
  return backgroundWrite;
}

void LocalSaveFileStore::Delete(const std::string& name) {
  AwaitBackgroundWrite();
  if (!Exists(name)) return;
  dataFolder.CheckClaim();
  // The copy goes first: left alone it would bring the file back. What is no file is kept, set aside.
  for (const fs::path& path : {GoodCopyOf(folder / name), folder / name}) {
    MakeWayFor(path);
    Remove(path);
  }
  SyncFolder(folder);
  LogSetAside();
}

std::optional<int64_t> LocalSaveFileStore::LastWriteTime(const std::string& name) {
  AwaitBackgroundWrite();
  for (const fs::path& path : {folder / name, GoodCopyOf(folder / name)}) {
    struct stat status{};
    if (::stat(path.c_str(), &status) == 0) return status.st_mtime;
  }
  return std::nullopt;
}

std::optional<std::string> LocalSaveFileStore::ReadDocument(const std::string& name, const Decoder& decode) {
  return ReadOrSetAside(folder / name, ReadFile, decode);
}

void LocalSaveFileStore::WriteDocument(const std::string& name, const std::string& text) {
  const fs::path path = folder / name;
  try {
    // Only a file can be replaced by a rename.
    MakeWayFor(path);
    WriteDraft(path, text);
    PublishDraft(path);
    SyncFolder(folder);
  } catch (const SaveFileError&) {
    DiscardDraft(path);
    LogSetAside();
    throw;
  }
  LogSetAside();
}

const SaveFile* LocalSaveFileStore::FindInFlight(const std::string& name) const {
  if (!backgroundWrite.valid()) return nullptr;
  if (backgroundWrite.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return nullptr;
  const auto file = std::ranges::find(inFlight, name, &SaveFile::name);
  return file == inFlight.end() ? nullptr : &*file;
}

void LocalSaveFileStore::AwaitBackgroundWrite() {
  if (backgroundWrite.valid()) std::exchange(backgroundWrite, {}).wait();
  LogSetAside();
}

void LocalSaveFileStore::LogSetAside() {
  std::vector<std::string> unlogged;
  {
    const std::scoped_lock guard(setAsideGuard);
    unlogged.swap(setAsideUnlogged);
  }
  for (const std::string& said : unlogged) logError(said);
}

void LocalSaveFileStore::NoteSetAside(std::string said) {
  const std::scoped_lock guard(setAsideGuard);
  setAsideUnlogged.push_back(std::move(said));
}

void LocalSaveFileStore::MakeWayFor(const fs::path& path) {
  if (std::optional<std::string> said = dataFolder.MakeWayFor(path)) NoteSetAside(std::move(*said));
}

// What stands in the draft's place is the game's own scratch, or something set aside; it is written afresh.
void LocalSaveFileStore::WriteDraft(const fs::path& path, std::string_view content) {
  MakeWayFor(DraftOf(path));
  const Descriptor file(DraftOf(path), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  while (!content.empty()) {
    const ssize_t written = ::write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) ThrowFileError("write", path);
    if (written > 0) content.remove_prefix(written);
  }
  if (::fsync(file.Get()) != 0) ThrowFileError("write", path);
}

void LocalSaveFileStore::Commit(const std::vector<SaveFile>& files) {
  const bool isPlanned = files.size() > 1;
  bool isUnderWay = false;
  try {
    for (const SaveFile& file : files) WriteDraft(folder / file.name, SealOf(file.bytes) + file.bytes);
    for (const SaveFile& file : files) Retire(folder / file.name);
    if (isPlanned) WritePlan(files);
    isUnderWay = true;
    for (const SaveFile& file : files) {
      PublishDraft(folder / file.name);
      PublishCopy(folder / file.name);
    }
    SyncFolder(folder);
  } catch (const SaveFileError&) {
    // Once under way, a planned write is left for the next start to carry through.
    if (!isUnderWay || !isPlanned) {
      for (const SaveFile& file : files) {
        DiscardDraft(folder / file.name);
        DiscardDraft(GoodCopyOf(folder / file.name));
      }
    }
    throw;
  }
  // A plan that outlives its write does nothing: every file already holds what it names.
  if (isPlanned) ::unlink((folder / kWritePlan).c_str());
}

// Each file's seal, then its name, each on a line. The plan has a seal of its own, and is in place on the disk before
// it is followed.
void LocalSaveFileStore::WritePlan(const std::vector<SaveFile>& files) {
  const fs::path path = folder / kWritePlan;
  MakeWayFor(path);
  std::string plan;
  for (const SaveFile& file : files) plan += SealOf(file.bytes) + file.name + '\n';
  WriteDraft(path, SealOf(plan) + plan);
  PublishDraft(path);
  SyncFolder(folder);
}

// A file whose draft is whole and holds what the plan names is replaced by it; one that holds it already, because its
// draft was published before the stop, still has its copy brought into place. A plan that cannot be read was never
// followed: it is in place before the first file is replaced.
void LocalSaveFileStore::FinishInterruptedWrite() {
  const fs::path path = folder / kWritePlan;
  if (!IsPresent(path)) return;
  std::string problem;
  if (const std::optional<std::string> plan = ReadSealed(path, problem)) {
    std::istringstream lines(*plan);
    for (std::string seal, name; std::getline(lines, seal) && std::getline(lines, name);) {
      if (!IsPlainName(name)) continue;
      const fs::path file = folder / name;
      seal += '\n';
      if (HasSeal(DraftOf(file), seal)) PublishDraft(file);
      if (HasSeal(file, seal)) PublishCopy(file);
    }
  } else {
    logError(
        fmt::format("Cannot follow {}: {}. It is kept as {}", path.string(), problem, SetAsideOrFail(path).string()));
  }
  ::unlink(path.c_str());
  SyncFolder(folder);
}

// The file about to be replaced becomes the draft of its last good copy, unless it has been damaged since it was
// read. Whatever stands where the copy goes and is no file is set aside, since the copy could not take its place.
void LocalSaveFileStore::Retire(const fs::path& path) {
  const fs::path copy = GoodCopyOf(path);
  for (const fs::path& place : {copy, DraftOf(copy)}) MakeWayFor(place);
  // A draft left by a game that was stopped may be the file itself under another name, so it is never written into.
  Remove(DraftOf(copy));
  MakeWayFor(path);
  std::string problem;
  if (const std::optional<std::string> bytes = ReadSealed(path, problem)) {
    // Where links cannot be made, the copy is written out.
    if (::link(path.c_str(), DraftOf(copy).c_str()) != 0) WriteDraft(copy, SealOf(*bytes) + *bytes);
  } else if (IsPresent(path)) {
    NoteSetAside(
        fmt::format("A save file was damaged while the game ran. It is kept as {}", SetAsideOrFail(path).string()));
  }
}

std::optional<std::string> LocalSaveFileStore::ReadOrSetAside(const fs::path& path, Reader read,
                                                              const Decoder& decode) {
  std::string problem;
  std::optional<std::string> bytes = read(path, problem);
  if (!bytes && problem.empty()) return std::nullopt;
  if (bytes) {
    try {
      if (decode) decode(*bytes);
      return bytes;
    } catch (const std::exception& error) {
      problem = error.what();
    }
  }
  try {
    logError(fmt::format("Cannot read {}: {}. It is kept as {}", path.string(), problem, SetAside(path).string()));
  } catch (const std::system_error& error) {
    logError(fmt::format("Cannot read {}: {}. {}", path.string(), problem, error.what()));
  }
  return std::nullopt;
}

}  // namespace platform::local
