#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Registry.h"

namespace engine {

class Clock;

// One run of the engine. Everything that the run makes lives in this and ends with it.
class Engine {
 public:
  Engine(std::string contentFolder, Clock& clock, std::uint64_t seed);
  // Destroys all objects, then all state. It sends no quit notice.
  ~Engine();

  // Makes Service<T>() answer with something that outlives the engine.
  template <class T>
  void Provide(T& service) {
    registry.Provide(service);
  }

 private:
  Registry registry;
};

}  // namespace engine
