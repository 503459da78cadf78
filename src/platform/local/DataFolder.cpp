/*
 * Claims the data folder and guards each write to it. The constructor keeps two descriptors open,
 * one on the folder and one on its locked lock file, and CheckClaim compares them with what now
 * stands at those paths. Replace and Append go through Prepare, which for a file inside the folder
 * calls MakeWayFor to check the claim, clear obstacles and create folders before any byte is
 * written. Failures travel as SaveFileError, and Prepare turns them into false.
 */
#include "platform/local/DataFolder.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::local {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLock = "lock";

// An inode number is unique only within its device, so both must match.
bool IsSameFile(const struct stat& one, const struct stat& two) {
  return one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

// lstat looks at the link itself, where stat would follow it. A missing path is no link.
bool IsLink(const fs::path& path) {
  struct stat status{};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Inside `folder` and not the folder itself, written without links.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  // With the folder /a/b, the path /a/b/c gives "c" and is inside, /a/x gives "../x" and is not,
  // and the folder itself gives ".". The result is empty when the two cannot be related, such as
  // an absolute path and a relative one.
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

// The file is set aside while the message is being built, since the text names its new place. If
// that throws, there is no message.
std::string SetAsideSaying(const fs::path& path, const std::string& problem) {
  return fmt::format("Cannot write {}: {}. It is kept as {}", path.string(), problem, SetAsideOrFail(path).string());
}

}  // namespace

SaveTrouble TroubleOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveTrouble::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveTrouble::NoPermission;
    default:
      return SaveTrouble::Other;
  }
}

void ThrowFileError(std::string_view action, const fs::path& path) {
  // Taken first, since building the message may itself change errno.
  const int error = errno;
  throw SaveFileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)),
                      TroubleOf(error));
}

fs::path SetAsideOrFail(const fs::path& path) {
  try {
    return SetAside(path);
  } catch (const std::system_error& error) {
    throw SaveFileError(error.what(), TroubleOf(error.code().value()));
  }
}

DataFolder::DataFolder(fs::path folderPath, ErrorLog log) : path(std::move(folderPath)), logError(std::move(log)) {
  std::error_code error;
  fs::create_directories(path, error);
  // Needs the folder to exist, so it follows the creation. Links are later judged against this
  // resolved path, as their targets are resolved too.
  if (!error) realPath = fs::canonical(path, error);
  if (error) {
    throw SaveFileError(fmt::format("Cannot create {}: {}", path.string(), error.message()), TroubleOf(error.value()));
  }
  // The descriptor stays with this very folder even if it is renamed or another takes its path,
  // which is what CheckClaim relies on.
  folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) ThrowFileError("open", path);

  // Opening a pipe would wait for a writer, so whatever is not a file is set aside unopened.
  const fs::path lockFile = path / kLock;
  if (const std::optional<std::string> said = MakeWayFor(lockFile)) logError(*said);
  const int claim = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (claim < 0) ThrowFileError("open", lockFile);
  // LOCK_NB makes the call fail with EWOULDBLOCK, rather than wait, while another holder has the
  // lock.
  if (::flock(claim, LOCK_EX | LOCK_NB) != 0) {
    const int refusal = errno;
    ::close(claim);
    // close may have changed errno, and ThrowFileError reads it.
    errno = refusal;
    if (refusal != EWOULDBLOCK) ThrowFileError("lock", path);
    throw SaveFileError(fmt::format("Quib is already running on the saves in {}", path.string()));
  }
  lock = claim;
}

// Closing the descriptor gives up the lock, so another game can claim the folder from then on.
DataFolder::~DataFolder() {
  if (lock >= 0) ::close(lock);
  if (folder >= 0) ::close(folder);
}

bool DataFolder::Holds(const fs::path& file) const {
  return IsWithin(file.lexically_normal(), path.lexically_normal());
}

void DataFolder::CheckClaim() const {
  struct stat here{};
  struct stat held{};
  if (::stat(path.c_str(), &here) != 0 || ::fstat(folder, &held) != 0 || !IsSameFile(here, held)) {
    throw SaveFileError(
        fmt::format("{} is no longer the folder that the game started on: it has been moved or deleted", path.string()),
        SaveTrouble::FolderGone);
  }
  // While the game is still starting, its lock is not yet taken.
  if (lock < 0) return;
  // A lock file that was deleted and made anew has the same name but is another file, and a lock
  // on the old one would keep nobody out.
  if (::stat((path / kLock).c_str(), &here) != 0 || ::fstat(lock, &held) != 0 || !IsSameFile(here, held)) {
    throw SaveFileError(fmt::format("The lock of {} has been taken away from this game", path.string()),
                        SaveTrouble::FolderGone);
  }
}

std::optional<std::string> DataFolder::MakeWayFor(const fs::path& file) const {
  CheckClaim();
  // A target that cannot be resolved, such as a loop of links, counts as leading out.
  const auto leadsOut = [this](const fs::path& place) {
    std::error_code error;
    const fs::path target = fs::weakly_canonical(place, error);
    return error || !IsWithin(target, realPath);
  };
  std::string said;
  const auto setAside = [&said](const fs::path& place, const std::string& problem) {
    said += (said.empty() ? "" : "\n") + SetAsideSaying(place, problem);
  };

  const fs::path relative = file.lexically_normal().lexically_relative(path.lexically_normal());
  fs::path way = path;
  // Stops before the last part, which is the file itself. For analytics/app.jsonl only "analytics"
  // is visited. Working from the top down means that each folder stands before the next one is
  // looked at.
  for (auto part = relative.begin(); part != relative.end() && std::next(part) != relative.end(); ++part) {
    way /= *part;
    struct stat status{};
    if (IsLink(way) && leadsOut(way)) {
      // lstat finds the link while stat finds no target. Without this case mkdir would report
      // EEXIST for the dangling link and the missing folder would go unnoticed.
      setAside(way, "it is a link that leads out of " + path.string());
    } else if (::lstat(way.c_str(), &status) == 0 && ::stat(way.c_str(), &status) != 0) {
      setAside(way, "it is a link that leads nowhere");
    } else if (::stat(way.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
      setAside(way, "it is no folder");
    }
    // Runs whether or not something was set aside: a folder that already stands gives EEXIST,
    // which is fine.
    if (::mkdir(way.c_str(), 0755) != 0 && errno != EEXIST) ThrowFileError("create", way);
  }
  if (const std::string problem = ProblemWithFile(file); !problem.empty()) {
    setAside(file, problem);
  } else if (IsLink(file) && leadsOut(file)) {
    setAside(file, "it is a link that leads out of " + path.string());
  }
  if (said.empty()) return std::nullopt;
  return said;
}

// Gives false instead of throwing, so callers can skip the write. For a file outside the folder
// neither the claim nor the folders on its way are checked.
bool DataFolder::Prepare(const fs::path& file) const {
  try {
    std::optional<std::string> said;
    if (Holds(file)) {
      said = MakeWayFor(file);
    } else if (const std::string problem = ProblemWithFile(file); !problem.empty()) {
      said = SetAsideSaying(file, problem);
    }
    if (said) logError(*said);
    return true;
  } catch (const SaveFileError& error) {
    // The saves tell the player; a log or a document that waits for room says nothing each time it tries.
    if (error.Trouble() == SaveTrouble::Other) logError(error.what());
    return false;
  }
}

// The shortest path, since one that passes through the data folder to another (`quib/../account`) would make the data
// folder again on the way if it had gone.
bool DataFolder::Replace(const fs::path& file, std::string_view bytes) const {
  const fs::path place = file.lexically_normal();
  return Prepare(place) && ReplaceFile(place, bytes);
}

// Normalised for the same reason as in Replace.
bool DataFolder::Append(const fs::path& file, std::string_view bytes) const {
  const fs::path place = file.lexically_normal();
  return Prepare(place) && AppendToFile(place, bytes);
}

}  // namespace platform::local
