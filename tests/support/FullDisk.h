#pragma once

#include <csignal>
#include <cstdint>

#include <sys/resource.h>

// While it lasts, no file of this process can grow past `room` bytes: a write beyond fails as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(std::uint64_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{room, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handlerBefore);
  }
  FullDisk(const FullDisk&) = delete;

 private:
  rlimit before{};
  void (*const handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
