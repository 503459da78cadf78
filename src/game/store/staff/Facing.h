#pragma once

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Tolvane {

// Turns someone who stands still a frame's worth toward what they are busy with.
inline void TurnToward(engine::Object& person, engine::Vec3 point) {
  constexpr float kDegreesPerSecond = 540;
  const engine::Vec3 direction = engine::Normalized(engine::Flat(point - person.Position()));
  if (direction == engine::Vec3(0)) return;
  person.SetRotation(engine::RotateTowards(person.Rotation(), engine::LookRotation(direction),
                                           kDegreesPerSecond * engine::Time::Delta()));
}

}  // namespace Tolvane
