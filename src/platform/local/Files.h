#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::local {

using UnixClock = std::function<std::int64_t()>;

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Readers see the old file or the new one, never a part. Creates the folder; false when anything fails.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform::local
