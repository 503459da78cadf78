#pragma once

#include <filesystem>
#include <fstream>
#include <ostream>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// What can stand where the game keeps a file, besides the file: each must be refused or set aside at once, and said.
struct Obstacle {
  const char* name;
  void (*Place)(const std::filesystem::path& path);
  // Words of the message that explains it.
  const char* said;
  bool isFile;
};

inline void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

inline const Obstacle kObstacles[] = {
    {"Folder", [](const auto& path) { std::filesystem::create_directories(path / "inside"); }, "it is a folder", false},
    {"Pipe", [](const auto& path) { ::mkfifo(path.c_str(), 0644); }, "a pipe or a device", false},
    {"LinkToADevice", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "a pipe or a device", false},
    {"LinkToNowhere", [](const auto& path) { std::filesystem::create_symlink(path.filename() += ".gone", path); },
     "a link that leads nowhere", false},
    // Sparse, so it takes no room.
    {"Huge",
     [](const auto& path) {
       std::ofstream{path};
       std::filesystem::resize_file(path, std::uintmax_t{40} << 30);
     },
     "more than any file", true},
    {"Unreadable",
     [](const auto& path) {
       std::ofstream{path} << "secret";
       std::filesystem::permissions(path, std::filesystem::perms::none);
     },
     "Permission denied", true},
};

// While it lasts, this thread is held to the files' permissions, as a player's game is, even when the tests run with
// the rights of the administrator.
class HeldToPermissions {
 public:
  static constexpr unsigned kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

  HeldToPermissions() {
    ::syscall(SYS_capget, &header, rights);
    __user_cap_data_struct held[2] = {rights[0], rights[1]};
    held[0].effective &= ~kOverrides;
    ::syscall(SYS_capset, &header, held);
  }
  ~HeldToPermissions() { ::syscall(SYS_capset, &header, rights); }
  HeldToPermissions(const HeldToPermissions&) = delete;

 private:
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[2]{};
};
