#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::local {

using UnixClock = std::function<std::int64_t()>;
using ErrorLog = std::function<void(const std::string& message)>;

// Far more than any save, log or document that the game writes, so a larger file is damage and is never read.
constexpr std::uintmax_t kLargestFile = 16 << 20;

// The bytes of a plain file of at most kLargestFile. Nothing when there is none; when something stands there that
// cannot be read (a folder, a pipe, a device, a larger file, one that may not be read), `problem` says why, and
// stays empty for a missing file. A pipe or a device is never opened, so reading never waits.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& problem);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Why what stands at the path cannot be one of the game's files; empty when nothing does, or a plain file of at most
// kLargestFile (or a link to one) does.
std::string ProblemWithFile(const std::filesystem::path& path);

// Renames whatever stands at the path to the first free PATH.damaged-N, which it returns. Throws std::system_error.
std::filesystem::path SetAside(const std::filesystem::path& path);

// Readers see the old file or the new one, never a part. Creates the folder; false when anything fails.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Adds the bytes to the end of a plain file, which it creates when missing. False when anything else stands there or
// the bytes do not fit; it never waits on a pipe.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform::local
