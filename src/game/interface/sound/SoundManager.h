#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/interface/sound/Sound.h"

namespace engine {
class AudioSource;
}

namespace Tolvane {

// Plays a store's music, and every effect by its name. A name that it does not know is silent.
class SoundManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<SoundManager>& fields);

  // Null unless a store scene is live.
  static engine::Ref<SoundManager> Instance();
  // For the length of an advert. Outside a store they do nothing.
  static void PauseAllSoundSettingStatic();
  static void RestoreAllSoundBySettingStatic();

  void Play2DRandomSound(std::string_view name, bool stop = true);
  // Stays where the target is now.
  void Play3DRandomSound(std::string_view name, const engine::Object& target, bool stop = true, float minDistance = 1,
                         float maxDistance = 5);
  void Play3DRandomSound(std::string_view name, engine::Vec3 position, bool stop = true);
  void PlayNextSoundClip(std::string_view name);
  // Goes on until the scene ends.
  void Play3DRandomSoundLoop(std::string_view name, const engine::Object& target, float minDistance, float maxDistance);
  // For fast series: the pitch climbs while one lasts, and calls that come too close together are dropped.
  void PlayRandomSoundWithPitch(std::string_view name, bool stop = false);

  void SetBGM(bool mute);
  bool IsMuteBGM() const;
  void SetSound(bool mute);

 private:
  // A clip, and the pooled source that is ready to play it.
  struct Shot {
    explicit operator bool() const { return source != nullptr; }

    engine::AudioSource* source = nullptr;
    engine::AudioClip* clip = nullptr;
  };

  void OnWake() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;

  Sound* Find(std::string_view name);
  Shot Prepare(std::string_view name, engine::AudioClip* (Sound::*choose)(), bool stop);
  engine::Routine PlayAndReturn(Shot shot);
  engine::AudioSource& TakeSource();
  engine::AudioSource& CreateSource();
  void ReturnSource(engine::AudioSource& source);

  engine::Routine PlayMusic();
  engine::Routine FadeIn();
  engine::Routine FadeOut();

  std::vector<Sound> sounds;
  Sound BGM;
  float _fadeInTime = 5;
  float _fadeOutTime = 5;
  float _switchBGMwaitTime = 2;
  float _musicVolume = 0.3f;
  float _3DSoundMinDistance = 1;
  float _3DSoundMaxDistance = 5;
  engine::Ref<engine::AudioSource> _repeatSoundSource;
  engine::Ref<engine::AudioSource> _musicSource;

  std::vector<engine::Ref<engine::AudioSource>> _soundsPool;
  std::vector<engine::Ref<engine::AudioSource>> _activeAudioSources;
  bool isPlaying = false;
};

}  // namespace Tolvane
