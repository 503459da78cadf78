/*
 * Keeps the list of sounds in play, which AudioSource adds to and erases from. Once a frame, Step
 * drops what has ended, turns the rest into voices and passes them to the output, if there is one.
 * The time left is counted here, never asked of the output.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER(AudioListener);

void AudioListener::OnEnable() { Audio::Instance().listener = GetObject(); }

Audio& Audio::Instance() { return State<Audio>(); }

Audio::Audio() { World::Instance().On(Phase::Present).Add(*this, &Audio::Step); }

void Audio::SetOutput(std::unique_ptr<AudioOutput> chosen) { output = std::move(chosen); }

void Audio::SetPaused(bool pause) {
  // The output hears only of changes, and stays held until both flags are clear.
  if (std::exchange(paused, pause) != pause && output) output->SetPaused(paused || suspended);
}

void Audio::SetSuspended(bool suspend) {
  if (std::exchange(suspended, suspend) != suspend && output) output->SetPaused(paused || suspended);
}

void Audio::Start(AudioSource& source, const AudioClip& clip, bool loop) {
  // The time left is in clip seconds, which Step uses up at the source's pitch: 2 seconds at pitch
  // 2 last 1.
  playing.push_back({++lastId, source, &clip, loop, clip.Length()});
}

void Audio::Step() {
  // This comes first because Hear dereferences the source.
  std::erase_if(playing, [](const Playing& sound) { return !sound.source || (!sound.loop && sound.secondsLeft <= 0); });
  voices.clear();
  for (Playing& sound : playing) {
    voices.push_back(Hear(sound));
    // A frame after a long absence must not swallow the rest of a tune that the device held meanwhile.
    if (!paused) sound.secondsLeft -= std::min(Time::UnscaledDelta(), 0.25f) * sound.source->pitch;
  }
  if (output) output->Present(voices);
}

Voice Audio::Hear(const Playing& sound) const {
  const AudioSource& source = *sound.source;
  Voice voice{sound.id, sound.clip, sound.loop, source.mute ? 0 : source.volume, source.pitch};
  if (listener && source.spatialBlend > 0) {
    const Vec3 offset = source.GetObject().Position() - listener->Position();
    // With a blend of 1 and distances from 1 to 10, a sound 5.5 away is halfway and keeps half its
    // gain.
    voice.gain *= 1 - source.spatialBlend * InverseLerp(source.minDistance, source.maxDistance, glm::length(offset));
    voice.pan = source.spatialBlend * (2 * InverseLerp(-source.maxDistance, source.maxDistance, offset.x) - 1);
  }
  return voice;
}

}  // namespace engine
