#pragma once

#include <chrono>

#include "engine/core/Registry.h"

namespace engine {

// Real time spent in collision tests and path finding since start-up. It is for benchmarks; no rule may read it.
struct LibraryTime {
  using Stopwatch = std::chrono::steady_clock;

  static double Milliseconds() { return std::chrono::duration<double, std::milli>(State<LibraryTime>().spent).count(); }

  // Counts for as long as it lives. Scopes must not nest.
  class Scope {
   public:
    ~Scope() { State<LibraryTime>().spent += Stopwatch::now() - start; }

   private:
    Stopwatch::time_point start = Stopwatch::now();
  };

  Stopwatch::duration spent{};
};

}  // namespace engine
