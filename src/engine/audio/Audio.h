#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource;

// Everything that sounds. It keeps time by itself, so sources behave the same with and without an output.
class Audio final : public Tracked {
 public:
  static Audio& Instance();
  Audio();

  // Chosen at launch; with none the game is silent.
  void SetOutput(std::unique_ptr<AudioOutput> chosen);

  // Holds every sound where it is.
  bool Paused() const { return paused; }
  void SetPaused(bool pause);
  // The same for the application, while it runs no frames.
  void SetSuspended(bool suspend);

  // What was heard in the last frame.
  const std::vector<Voice>& Voices() const { return voices; }

 private:
  friend class AudioListener;
  friend class AudioSource;

  struct Playing {
    int id;
    Ref<AudioSource> source;
    const AudioClip* clip;
    bool loop;
    float secondsLeft;
  };

  void Start(AudioSource& source, const AudioClip& clip, bool loop);
  void Step();
  Voice Hear(const Playing& sound) const;

  std::vector<Playing> playing;
  std::vector<Voice> voices;
  std::unique_ptr<AudioOutput> output;
  Ref<Object> listener;
  int lastId = 0;
  bool paused = false;
  bool suspended = false;
};

// The ears: placed sounds fade with their distance from the listener enabled last. Without one they do not fade.
class AudioListener final : public Component {
  void OnEnable() override;
};

}  // namespace engine
