#include "platform/local/LocalSaveFileStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/local/Files.h"

namespace platform::local {
namespace {

namespace fs = std::filesystem;

fs::path GoodCopyOf(fs::path path) { return path += ".good"; }
fs::path DraftOf(fs::path path) { return path += ".draft"; }

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  const std::string reason = std::generic_category().message(errno);
  throw SaveFileError(fmt::format("Cannot {} {}: {}", action, path.string(), reason));
}

bool IsPresent(const fs::path& path) { return ::access(path.c_str(), F_OK) == 0; }

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (number < 0) Fail("open", path);
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }

  int Get() const { return number; }
  int Release() { return std::exchange(number, -1); }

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

std::optional<std::string> ReadSealed(const fs::path& path) {
  const std::string content = ReadFile(path).value_or("");
  const size_t lineEnd = content.find('\n');
  if (lineEnd == std::string::npos) return std::nullopt;
  std::string bytes = content.substr(lineEnd + 1);
  if (!content.starts_with(SealOf(bytes))) return std::nullopt;
  return bytes;
}

void WriteDraft(const fs::path& path, std::string_view content) {
  const Descriptor file(DraftOf(path), O_WRONLY | O_CREAT | O_TRUNC);
  while (!content.empty()) {
    const ssize_t written = ::write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) content.remove_prefix(written);
  }
  if (::fsync(file.Get()) != 0) Fail("write", path);
}

void DiscardDraft(const fs::path& path) { ::unlink(DraftOf(path).c_str()); }

void PublishDraft(const fs::path& path) {
  if (::rename(DraftOf(path).c_str(), path.c_str()) != 0) Fail("replace", path);
}

void SyncFolder(const fs::path& folder) {
  if (::fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Get()) != 0) Fail("sync", folder);
}

void Remove(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

fs::path SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (IsPresent(aside)) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    return aside;
  }
}

void KeepGoodCopy(const fs::path& path) {
  const fs::path copy = GoodCopyOf(path);
  Remove(copy);
  std::error_code error;
  fs::create_hard_link(path, copy, error);
  if (error) fs::copy_file(path, copy, error);
  if (error) throw SaveFileError(fmt::format("Cannot copy {}: {}", path.string(), error.message()));
}

}  // namespace

LocalSaveFileStore::LocalSaveFileStore(fs::path dataFolder, ErrorLog logError)
    : folder(std::move(dataFolder)), logError(std::move(logError)) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw SaveFileError(fmt::format("Cannot create {}: {}", folder.string(), error.message()));

  Descriptor claim(folder / "lock", O_RDONLY | O_CREAT);
  if (::flock(claim.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) Fail("lock", folder);
    throw SaveFileError(fmt::format("Quib is already running on the saves in {}", folder.string()));
  }
  lock = claim.Release();
}

LocalSaveFileStore::~LocalSaveFileStore() {
  if (backgroundWrite.valid()) backgroundWrite.wait();
  ::close(lock);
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
  if (auto bytes = DecodeOrSetAside(path, ReadSealed(path), decode)) return bytes;
  return DecodeOrSetAside(GoodCopyOf(path), ReadSealed(GoodCopyOf(path)), decode);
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
  // The copy goes first: left alone it would bring the file back.
  Remove(GoodCopyOf(folder / name));
  Remove(folder / name);
  SyncFolder(folder);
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
  return DecodeOrSetAside(folder / name, ReadFile(folder / name), decode);
}

void LocalSaveFileStore::WriteDocument(const std::string& name, const std::string& text) {
  try {
    WriteDraft(folder / name, text);
    PublishDraft(folder / name);
    SyncFolder(folder);
  } catch (const SaveFileError&) {
    DiscardDraft(folder / name);
    throw;
  }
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
  for (const fs::path& aside : std::exchange(setAsideUnlogged, {})) {
    logError(fmt::format("A save file was damaged while the game ran. It is kept as {}", aside.string()));
  }
}

void LocalSaveFileStore::Commit(const std::vector<SaveFile>& files) {
  try {
    for (const SaveFile& file : files) WriteDraft(folder / file.name, SealOf(file.bytes) + file.bytes);
    for (const SaveFile& file : files) Retire(folder / file.name);
    for (const SaveFile& file : files) PublishDraft(folder / file.name);
    SyncFolder(folder);
  } catch (const SaveFileError&) {
    for (const SaveFile& file : files) DiscardDraft(folder / file.name);
    throw;
  }
}

// The file about to be replaced becomes the last good copy, unless it has been damaged since it was read.
void LocalSaveFileStore::Retire(const fs::path& path) {
  if (ReadSealed(path)) {
    KeepGoodCopy(path);
  } else if (IsPresent(path)) {
    setAsideUnlogged.push_back(SetAside(path));
  }
}

std::optional<std::string> LocalSaveFileStore::DecodeOrSetAside(const fs::path& path, std::optional<std::string> bytes,
                                                                const Decoder& decode) {
  if (!IsPresent(path)) return std::nullopt;
  std::string problem = "it is damaged";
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
  } catch (const SaveFileError& error) {
    logError(fmt::format("Cannot read {}: {}. {}", path.string(), problem, error.what()));
  }
  return std::nullopt;
}

}  // namespace platform::local
