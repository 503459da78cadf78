#include "drive/QuitSignals.h"

#include <csignal>

namespace drive {
namespace {

// All that a signal handler may touch.
volatile std::sig_atomic_t caught = 0;

void Catch(int signal) { caught = signal; }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action{};
  action.sa_handler = Catch;
  sigemptyset(&action.sa_mask);
  // Without a restart, a wait for the next line of a script on standard input ends as the signal comes.
  action.sa_flags = SA_RESETHAND;
  // A signal that whoever started the driver chose to ignore, as a shell does SIGINT for a job in the background, stays
  // ignored, as it does for the window.
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction before{};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) sigaction(signal, &action, nullptr);
  }
}

int CaughtQuitSignal() { return caught; }

}  // namespace drive
