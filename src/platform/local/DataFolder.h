#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/SaveFileStore.h"
#include "platform/local/Files.h"

namespace platform::local {

// What a failed call on a file means to the player, from its errno.
SaveTrouble TroubleOf(int error);
// Throws the SaveFileError of a call on the file that has just failed: what was done, to which file, and errno's
// reason.
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path);
// SetAside, throwing SaveFileError when it cannot be done.
std::filesystem::path SetAsideOrFail(const std::filesystem::path& path);

// The folder that the game keeps its files in, claimed by a lock for as long as the game runs. Every file that the
// game writes there is written through it, and so is written there and nowhere else: while the folder at its place is
// the one that was claimed and its lock is still this game's, and into a plain file. Whatever stands in a file's place
// or on its way and is no file (a folder, a pipe, a link to a device, to nowhere or out of the folder) is set aside
// first, and said. A folder that has gone is never made again, since no lock would guard the new one.
class DataFolder {
 public:
  // Creates the folder and claims it. Throws SaveFileError, worded for the player, when another game has it.
  DataFolder(std::filesystem::path path, ErrorLog logError);
  ~DataFolder();

  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  // Whether the path lies inside the folder, however it is written.
  bool Holds(const std::filesystem::path& file) const;

  // Throws SaveFileError (FolderGone) once the folder at its place is not the one claimed, or its lock is another's.
  void CheckClaim() const;

  // Readies a file of the folder to be written: the claim holds, the folders on its way stand, and its place is free
  // or holds a plain file. Gives what was set aside, worded for the log; nothing when nothing was. It logs nothing
  // itself, so a write on another thread may call it. Throws SaveFileError.
  std::optional<std::string> MakeWayFor(const std::filesystem::path& file) const;

  // These write as Files.h does, through MakeWayFor for a file of the folder, and log what they set aside. A file
  // elsewhere (another device's share of an account) only has its place cleared. False when the bytes were not
  // written, with the reason logged.
  bool Replace(const std::filesystem::path& file, std::string_view bytes) const;
  bool Append(const std::filesystem::path& file, std::string_view bytes) const;

 private:
  bool Prepare(const std::filesystem::path& file) const;

  const std::filesystem::path path;
  std::filesystem::path realPath;
  ErrorLog logError;
  int folder = -1;
  int lock = -1;
};

}  // namespace platform::local
