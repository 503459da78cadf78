#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lasts, no file of this process can take another byte.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handlerBefore);
  }

 private:
  rlimit before{};
  void (*const handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
