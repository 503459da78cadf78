#pragma once

#include <atomic>
#include <csignal>
#include <filesystem>
#include <new>
#include <random>
#include <string_view>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FolderWatch.h"

// One T, built in memory that forked children write and their parent reads.
template <class T>
class SharedWithChildren {
 public:
  SharedWithChildren()
      : memory(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
        value(new(memory) T{}) {}
  SharedWithChildren(const SharedWithChildren&) = delete;
  SharedWithChildren& operator=(const SharedWithChildren&) = delete;
  ~SharedWithChildren() {
    value->~T();
    munmap(memory, sizeof(T));
  }

  T& operator*() const { return *value; }
  T* operator->() const { return value; }

 private:
  void* memory;
  T* value;
};

// When the kill comes, in microseconds. Unless it is aimed at the start, it waits until the child says that it plays;
// then up to `withinPlay` more; and, aimed at a save, until the child says that it saves and up to `withinSave` into
// it. Aimed at a write as well, it waits after that for the game itself to begin writing its files, or for a file to
// be replaced, and the `withinSave` count from there. `watching` is raised once the watches have let go of what came
// before: a child that writes only then cannot slip past them.
struct KillAim {
  bool atStart = false;
  unsigned withinPlay = 1;
  bool inSave = false;
  unsigned withinSave = 1;
  DraftWatch* atWrite = nullptr;
  ReplacementWatch* atReplacement = nullptr;
  std::atomic<bool>* watching = nullptr;
};

// Forks a child that runs `play`, which is not to return, and SIGKILLs it where `aim` says. The child raises the two
// flags, which this lowers first, as it does `watching`. Gives the child's wait status: a child that ended by itself is
// not waited on again.
template <class Play>
int KillWhilePlaying(Play&& play, std::atomic<bool>& isPlaying, std::atomic<bool>& isSaving, const KillAim& aim,
                     std::mt19937& random) {
  isPlaying = isSaving = false;
  if (aim.watching) *aim.watching = false;
  const pid_t player = fork();
  if (player == 0) {
    play();
    _exit(1);
  }
  const auto await = [&](const std::atomic<bool>& flag) {
    siginfo_t ended{};
    while (!flag && waitid(P_PID, player, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && !ended.si_pid) usleep(50);
  };
  if (!aim.atStart) await(isPlaying);
  usleep(random() % aim.withinPlay);
  if (aim.inSave) {
    await(isSaving);
    const auto hasEnded = [&] {
      siginfo_t ended{};
      return waitid(P_PID, player, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid;
    };
    if (aim.atWrite) aim.atWrite->Begun();
    if (aim.atReplacement) aim.atReplacement->Happened();
    if (aim.watching) *aim.watching = true;
    if (aim.atWrite) {
      while (!aim.atWrite->Begun() && !hasEnded()) {
      }
    }
    if (aim.atReplacement) {
      while (!aim.atReplacement->Happened() && !hasEnded()) {
      }
    }
    usleep(random() % aim.withinSave);
  }
  kill(player, SIGKILL);
  int status = 0;
  waitpid(player, &status, 0);
  return status;
}
