/*
 * Starts and stops sounds by editing Audio's list of playing sounds, where entries are matched by
 * their source, and keeps no playing state of its own.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
  ENGINE_FIELDS(fields, clip, loop, playOnEnable, mute, volume, pitch, spatialBlend, minDistance, maxDistance);
  fields.Operation<&AudioSource::Play>("Play");
  fields.Operation<&AudioSource::Stop>("Stop");
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Comes before the check, so the old sounds end, one-shots included, even if nothing new can
  // start.
  Stop();
  if (clip && ActiveAndEnabled()) Audio::Instance().Start(*this, *clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
  if (ActiveAndEnabled()) Audio::Instance().Start(*this, shot, false);
}

void AudioSource::Stop() {
  std::erase_if(Audio::Instance().playing, [this](const Audio::Playing& sound) { return sound.source == this; });
}

bool AudioSource::IsPlaying() const {
  // A sound that has run out still counts until Audio's next step removes it.
  return std::ranges::any_of(Audio::Instance().playing,
                             [this](const Audio::Playing& sound) { return sound.source == this; });
}

}  // namespace engine
