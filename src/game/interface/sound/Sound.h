#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class AudioClip;
}

namespace Tolvane {

// The variants of one sound, under the name by which the game asks for it.
struct Sound {
  static constexpr float pitchResetTime = 1;
  static void Describe(engine::Fields<Sound>& fields);

  // Null when the set has no clip there.
  engine::AudioClip* GetRandomClip();
  engine::AudioClip* GetNextClip();
  // Climbs while plays follow each other closely, and starts again after a pause.
  float GetNextPitch(float now);

  std::string name;
  std::vector<engine::Ref<engine::AudioClip>> clips;
  float pitch = 1;
  float pitchStep = 0.1f;
  float maxPitch = 2;
  bool controlVolume = false;
  float volume = 1;

  int lastPlayedIndex = -1;
  float lastPlayTime = 0;
};

}  // namespace Tolvane
