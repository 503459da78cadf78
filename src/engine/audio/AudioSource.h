#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips from its object's place. Its settings also change what is already sounding. It falls silent when it is
// disabled or deactivated, and starts nothing then.
class AudioSource final : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  // Starts `clip` afresh, in place of all that the source was playing.
  void Play();
  // Over whatever the source is playing.
  void PlayOneShot(const AudioClip& shot);
  void Stop();
  bool IsPlaying() const;

  Ref<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  // 0 is flat. At 1 the sound fades in a straight line from the least distance to silence at the greatest.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 10;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace engine
