#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "game/boot/PerformanceManager.h"

namespace Tolvane {

// A flourish that weak devices go without, as does a facility that has none.
inline void PlayFlourish(engine::ParticleEmitter* effect) {
  if (effect && Misc::PerformanceManager::IsMiddleOrHigh()) effect->Play();
}

}  // namespace Tolvane
