/*
 * Sets up the shared state of a run in a fixed order and tears it down again. The clock is
 * provided first, because Time takes its starting point from it.
 */
#include "engine/core/Engine.h"

#include "engine/core/Clock.h"
#include "engine/core/Content.h"
#include "engine/core/EventBus.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Engine::Engine(std::string contentFolder, Clock& clock, std::uint64_t seed) {
  // Made first, these outlive all other state.
  Provide(clock);
  State<Log>();
  State<EventBus>();
  State<Time>().clockAtStartUp = clock.SteadySeconds();
  State<Random>() = Random(seed);
  State<World>();
  State<Scheduler>();
  State<Content>().Mount(std::move(contentFolder));
}

// The registry member is destroyed after this body, so the state still exists while objects are
// being destroyed.
Engine::~Engine() { World::Instance().DestroyEverything(); }

}  // namespace engine
