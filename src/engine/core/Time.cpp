#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

// After a hitch the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;

}  // namespace

float Time::Real() { return static_cast<float>(Clock::Instance().SteadySeconds() - State<Time>().clockAtStartUp); }

void Time::Advance(bool held) {
  const double real = Clock::Instance().SteadySeconds() - clockAtStartUp;
  unscaledDelta = static_cast<float>(real - unscaled);
  unscaled = real;
  delta = held ? 0 : std::min(unscaledDelta, kLongestFrame) * scale;
  now += delta;
  owedToFixedSteps += delta;
  ++frame;
}

}  // namespace engine
