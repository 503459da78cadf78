/*
 * Picks clips at random or in order, with one index shared by both, and raises the pitch on quick
 * repeats.
 */
#include "game/interface/sound/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace Tolvane {

void Sound::Describe(engine::Fields<Sound>& fields) {
  ENGINE_FIELDS(fields, name, clips, pitch, pitchStep, maxPitch, controlVolume, volume);
}

engine::AudioClip* Sound::GetRandomClip() {
  if (clips.empty()) return nullptr;
  lastPlayedIndex = engine::Random::Instance().Range(0, static_cast<int>(clips.size()));
  return clips[lastPlayedIndex];
}

engine::AudioClip* Sound::GetNextClip() {
  if (clips.empty()) return nullptr;
  // From the initial -1 the first call gives clip 0; with 3 clips, 2 wraps to 0.
  lastPlayedIndex = (lastPlayedIndex + 1) % static_cast<int>(clips.size());
  return clips[lastPlayedIndex];
}

float Sound::GetNextPitch(float now) {
  // Plays at 10, 10.5 and 11 seconds give 1, 1.1 and 1.2; one at 12.5 returns to 1.
  if (now - lastPlayTime > pitchResetTime) {
    pitch = 1;
  } else if (pitch < maxPitch) {
    pitch += pitchStep;
  }
  lastPlayTime = now;
  return pitch;
}

}  // namespace Tolvane
