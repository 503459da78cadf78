#include "platform/local/Files.h"

#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace platform::local {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);

  // Two games may share the folder, so each writes a draft of its own.
  const std::filesystem::path draft = fmt::format("{}.{}.new", path.string(), getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  stream.close();
  if (stream) std::filesystem::rename(draft, path, error);
  if (stream && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace platform::local
