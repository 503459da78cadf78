/*
 * Reads, replaces, appends to and sets aside files by way of POSIX calls, without waiting on pipes
 * or loading oversized files. Reading and appending judge a path twice: by name before opening it,
 * and by descriptor afterwards, since something else may have taken its place in between. Failures
 * come back as a reason, an empty optional or false, except in SetAside, which throws.
 */
#include "platform/local/Files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::local {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::generic_category().message(error); }

// Empty for a plain file that the game could have written.
std::string ProblemWith(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return "it is a folder, not a file";
  if (!S_ISREG(status.st_mode)) return "it is a pipe or a device, not a file";
  if (std::uintmax_t(status.st_size) > kLargestFile) {
    return fmt::format("it holds {} bytes, more than any file that the game writes", status.st_size);
  }
  return {};
}

// Closes its file on every way out of a function. Copying is forbidden, as two owners would close
// the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }

  int Get() const { return number; }

 private:
  int number;
};

}  // namespace

std::string ProblemWithFile(const fs::path& path) {
  struct stat status{};
  if (::stat(path.c_str(), &status) == 0) return ProblemWith(status);
  if (errno != ENOENT) return Reason(errno);
  // stat follows links, so ENOENT means either nothing at all or a link without a target; lstat
  // sees the link itself and tells them apart.
  return ::lstat(path.c_str(), &status) == 0 ? "it is a link that leads nowhere" : "";
}

std::optional<std::string> ReadFile(const fs::path& path, std::string& problem) {
  // What stands there is looked at before it is opened, since opening a pipe waits for its writer.
  problem = ProblemWithFile(path);
  if (!problem.empty()) return std::nullopt;
  // Should a pipe have replaced the file since the check, O_NONBLOCK keeps the open from waiting,
  // and the fstat below rejects it.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status{};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0) {
    // A file that vanished since the check counts as missing, so `problem` stays empty.
    if (errno != ENOENT) problem = Reason(errno);
    return std::nullopt;
  }
  problem = ProblemWith(status);
  if (!problem.empty()) return std::nullopt;

  std::string bytes(status.st_size, '\0');
  std::size_t done = 0;
  // A file that grows while it is read is read up to the limit and one byte past it, which marks it as too large.
  for (;;) {
    // A file of 1000 bytes fills its buffer, which grows to 4096 so that one more read can return
    // 0 and prove the end. From 10 MiB it grows to 16 MiB and one byte, not to 20 MiB.
    if (done == bytes.size())
      bytes.resize(std::min<std::size_t>(std::max<std::size_t>(2 * done, 4096), kLargestFile + 1));
    const ssize_t count = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      problem = Reason(errno);
      return std::nullopt;
    }
    if (count == 0) break;
    done += count;
    if (done > kLargestFile) {
      problem = fmt::format("it holds more than {} bytes, more than any file that the game writes", kLargestFile);
      return std::nullopt;
    }
  }
  bytes.resize(done);
  return bytes;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::string ignored;
  return ReadFile(path, ignored);
}

fs::path SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    struct stat status{};
    // lstat makes a name taken by a dangling link count as taken too.
    if (::lstat(aside.c_str(), &status) == 0) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0)
      throw std::system_error(errno, std::generic_category(), "Cannot set aside " + path.string());
    return aside;
  }
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  // The error is not looked at here: without the folder the draft cannot be opened, and the stream
  // reports that.
  fs::create_directories(path.parent_path(), error);

  // Two games may share the folder, so each writes a draft of its own.
  const fs::path draft = fmt::format("{}.{}.new", path.string(), getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing writes out what is still buffered, so a full disk may show only now. The stream is
  // therefore tested after it and before the rename.
  stream.close();
  if (stream) fs::rename(draft, path, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
  if (!ProblemWithFile(path).empty()) return false;
  const Descriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  struct stat status{};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // write may take fewer bytes than offered, so the rest is offered again.
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace platform::local
