/*
 * Plays effects and background music, and keeps the global audio pause in step with adverts. An
 * effect is found by name, given a source from a pool and played by a routine that hands the
 * source back after the clip's length. Sources in use are listed, so that muting reaches sounds
 * already playing. Pitched repeats and the music each have a source of their own. OnWake enters
 * the manager in InstanceManager, through which Instance finds it, so that registry must exist
 * first.
 */
#include "game/interface/sound/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/services/adverts/AdManager.h"
#include "game/store/facilities/InstanceManager.h"

namespace Tolvane {
namespace {

constexpr std::size_t kMostIdleSources = 20;
constexpr float kRepeatLockSeconds = 0.12f;
constexpr float kResumeCheckSeconds = 5;

// A set's own volume counts only if controlVolume is on; otherwise it plays at 1.
float VolumeOf(const Sound& sound) { return sound.controlVolume ? sound.volume : 1; }

// A blend of 1 makes the source fully positional. ReturnSource sets it back to 0 for later 2D
// plays.
void Place(engine::AudioSource& source, engine::Vec3 position, float minDistance, float maxDistance) {
  source.spatialBlend = 1;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.GetObject().SetPosition(position);
}

void ResumeUnlessAdvertPlays() {
  const auto adverts = AdManager::Instance();
  // With no advert manager there is no advert to wait for, so the pause is lifted.
  if (!adverts || !adverts->IsPlaying()) engine::Audio::Instance().SetPaused(false);
}

}  // namespace

ENGINE_REGISTER(SoundManager);

void SoundManager::Describe(engine::Fields<SoundManager>& fields) {
  ENGINE_FIELDS(fields, sounds, BGM, _fadeInTime, _fadeOutTime, _switchBGMwaitTime, _musicVolume, _3DSoundMinDistance,
                _3DSoundMaxDistance, _repeatSoundSource, _musicSource);
}

engine::Ref<SoundManager> SoundManager::Instance() {
  const auto registry = InstanceManager::Instance();
  return registry ? registry->SoundManager : nullptr;
}

void SoundManager::PauseAllSoundSettingStatic() {
  if (Instance()) engine::Audio::Instance().SetPaused(true);
}

void SoundManager::RestoreAllSoundBySettingStatic() {
  if (Instance()) engine::Audio::Instance().SetPaused(false);
}

void SoundManager::OnWake() {
  InstanceManager::Instance()->SoundManager = this;
  engine::Audio::Instance().SetPaused(false);
  const auto& settings = Account();
  // The settings say what is on while the setters take what is muted, hence the negation.
  SetBGM(!settings.IsMusicOn);
  SetSound(!settings.IsSoundOn);
}

void SoundManager::OnStart() {
  if (_musicSource) StartRoutine(PlayMusic());
  // Repairs a pause whose advert never came to its close.
  Every(kResumeCheckSeconds, kResumeCheckSeconds, [] {
    if (AdManager::Instance()) ResumeUnlessAdvertPlays();
  });
}

void SoundManager::OnFocus(bool focused) {
  if (focused) ResumeUnlessAdvertPlays();
}

void SoundManager::OnPause(bool paused) {
  if (!paused) ResumeUnlessAdvertPlays();
}

void SoundManager::SetBGM(bool mute) {
  if (_musicSource) _musicSource->mute = mute;
}

bool SoundManager::IsMuteBGM() const { return _musicSource && _musicSource->mute; }

// Idle sources are left alone, because TakeSource sets the mute from the saved setting. That
// setting has to change as well, or later effects would not follow this call.
void SoundManager::SetSound(bool mute) {
  for (const auto& source : _activeAudioSources) source->mute = mute;
  if (_repeatSoundSource) _repeatSoundSource->mute = mute;
}

void SoundManager::Play2DRandomSound(std::string_view name, bool stop) {
  if (const Shot shot = Prepare(name, &Sound::GetRandomClip, stop)) StartRoutine(PlayAndReturn(shot));
}

void SoundManager::PlayNextSoundClip(std::string_view name) {
  if (const Shot shot = Prepare(name, &Sound::GetNextClip, false)) StartRoutine(PlayAndReturn(shot));
}

void SoundManager::Play3DRandomSound(std::string_view name, const engine::Object& target, bool stop, float minDistance,
                                     float maxDistance) {
  const Shot shot = Prepare(name, &Sound::GetRandomClip, stop);
  if (!shot) return;
  Place(*shot.source, target.Position(), minDistance, maxDistance);
  StartRoutine(PlayAndReturn(shot));
}

void SoundManager::Play3DRandomSound(std::string_view name, engine::Vec3 position, bool stop) {
  const Shot shot = Prepare(name, &Sound::GetRandomClip, stop);
  if (!shot) return;
  Place(*shot.source, position, shot.source->minDistance, shot.source->maxDistance);
  StartRoutine(PlayAndReturn(shot));
}

void SoundManager::Play3DRandomSoundLoop(std::string_view name, const engine::Object& target, float minDistance,
                                         float maxDistance) {
  const Shot shot = Prepare(name, &Sound::GetRandomClip, false);
  if (!shot) return;
  Place(*shot.source, target.Position(), minDistance, maxDistance);
  shot.source->loop = true;
  shot.source->clip = shot.clip;
  shot.source->Play();
}

void SoundManager::PlayRandomSoundWithPitch(std::string_view name, bool stop) {
  // A call during the lock ends before a clip or pitch is chosen, so dropped repeats do not raise
  // the pitch. The lock lasts 0.12 seconds whatever the clip's length: a repeat after 0.05 seconds
  // is dropped, one after 0.2 is played.
  Sound* sound = isPlaying || !_repeatSoundSource ? nullptr : Find(name);
  const engine::AudioClip* clip = sound ? sound->GetRandomClip() : nullptr;
  if (!clip) return;

  if (stop) _repeatSoundSource->Stop();
  _repeatSoundSource->pitch = sound->GetNextPitch(engine::Time::Now());
  _repeatSoundSource->volume = VolumeOf(*sound);
  _repeatSoundSource->PlayOneShot(*clip);
  isPlaying = true;
  After(kRepeatLockSeconds, [this] { isPlaying = false; });
}

Sound* SoundManager::Find(std::string_view name) {
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  return sound == sounds.end() ? nullptr : &*sound;
}

SoundManager::Shot SoundManager::Prepare(std::string_view name, engine::AudioClip* (Sound::*choose)(), bool stop) {
  Sound* sound = Find(name);
  engine::AudioClip* clip = sound ? (sound->*choose)() : nullptr;
  // The clip is chosen before a source is taken, so an unknown name or an empty set leaves the
  // pool untouched. Callers test for the empty Shot.
  if (!clip) return {};

  engine::AudioSource& source = TakeSource();
  if (stop) source.Stop();
  source.volume = VolumeOf(*sound);
  return {&source, clip};
}

engine::Routine SoundManager::PlayAndReturn(Shot shot) {
  const engine::Ref source = shot.source;
  source->PlayOneShot(*shot.clip);
  // The source stays out of the pool for the whole clip, so no other play can take it and change
  // its volume or place meanwhile.
  co_await engine::Seconds(shot.clip->Length());
  ReturnSource(*source);
}

engine::AudioSource& SoundManager::TakeSource() {
  if (_soundsPool.empty()) _soundsPool.push_back(CreateSource());
  // The entry is copied to the active list before it is popped from the pool. A new source is made
  // only when none is idle, so their number follows how many sounds overlap.
  engine::AudioSource& source = *_activeAudioSources.emplace_back(_soundsPool.back());
  _soundsPool.pop_back();
  source.GetObject().SetActive(true);
  source.mute = !Account().IsSoundOn;
  return source;
}

engine::AudioSource& SoundManager::CreateSource() {
  auto& source = engine::Object::Create("soundItem", &GetObject()).Add<engine::AudioSource>();
  source.minDistance = _3DSoundMinDistance;
  source.maxDistance = _3DSoundMaxDistance;
  return source;
}

void SoundManager::ReturnSource(engine::AudioSource& source) {
  std::erase(_activeAudioSources, &source);
  // Up to 20 idle sources are kept: when 30 overlapping sounds end, 20 go back to an empty pool
  // and 10 are destroyed.
  if (_soundsPool.size() == kMostIdleSources) return source.GetObject().Destroy();
  source.GetObject().SetActive(false);
  // A 2D play sets neither position nor blend, so what a 3D play left behind is cleared here.
  source.GetObject().SetLocalPosition({});
  source.spatialBlend = 0;
  _soundsPool.push_back(source);
}

engine::Routine SoundManager::PlayMusic() {
  // The first clip is random, and the rest follow in list order from there, since both calls share
  // the index.
  for (engine::Ref clip = BGM.GetRandomClip();; clip = BGM.GetNextClip()) {
    if (clip) {
      _musicSource->clip = clip;
      engine::Task fadeIn = StartRoutine(FadeIn());
      _musicSource->Play();
      // For a 60 second clip with a fade out of 2 and a wait of 1, the fade starts at 58 and the
      // next clip at about 61.
      co_await engine::Seconds(clip->Length() - _fadeOutTime);
      // With a short clip the fade in may still be running, and both routines would then write the
      // volume.
      fadeIn.Stop();
      StartRoutine(FadeOut());
      co_await engine::Seconds(_fadeOutTime + _switchBGMwaitTime);
    }
    // Gives up a frame on each turn, as a set without clips would otherwise loop here without end.
    co_await engine::NextFrame();
  }
}

// It rises as if to full volume, so quiet music is there well before the fade time is up.
engine::Routine SoundManager::FadeIn() {
  // For a volume of 0.4 and a fade time of 2 seconds, the loop ends after 0.8 seconds, where
  // elapsed / 2 reaches 0.4.
  for (float elapsed = 0; elapsed < _musicVolume * _fadeInTime; elapsed += engine::Time::Delta()) {
    _musicSource->volume = elapsed / _fadeInTime;
    co_await engine::NextFrame();
  }
  _musicSource->volume = _musicVolume;
}

engine::Routine SoundManager::FadeOut() {
  // Starts from the current volume, so a fade in that was cut short does not jump to full before
  // it falls.
  const float startVolume = _musicSource->volume;
  for (float elapsed = 0; elapsed < _fadeOutTime; elapsed += engine::Time::Delta()) {
    _musicSource->volume = startVolume * (_fadeOutTime - elapsed) / _fadeOutTime;
    co_await engine::NextFrame();
  }
  _musicSource->volume = 0;
  _musicSource->Stop();
}

}  // namespace Tolvane
