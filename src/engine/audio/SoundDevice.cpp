/*
 * Plays voices through OpenAL, with one source for each voice id and one buffer for each clip.
 * Every Present compares the list with the running sources: missing voices are hushed, known ones
 * retuned and new ones started once their buffer is ready. Buffers are made on first use and kept
 * under the clip's address until the device closes. The define must precede alext.h, which
 * declares the pause functions only with it.
 */
#define AL_ALEXT_PROTOTYPES
#include <chrono>
#include <deque>
#include <future>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Synthesiser.h"

namespace engine {
namespace {

// Longer clips are synthesised on another thread and come in when they are ready.
constexpr float kLongestWaitedFor = 1;
// A source that is stopped dead clicks, whereas the mixer glides to a new gain. This is time enough for that.
constexpr std::chrono::milliseconds kHushTime{80};

class SoundDevice final : public AudioOutput {
 public:
  SoundDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    // Distance is already part of a voice's gain, so OpenAL must not apply it again.
    alDistanceModel(AL_NONE);
  }

  ~SoundDevice() override {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still uses.
    for (const auto& [id, source] : sources) alDeleteSources(1, &source);
    for (const Hushed& last : hushed) alDeleteSources(1, &last.source);
    for (const auto& [clip, recording] : recordings) alDeleteBuffers(1, &recording.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  void Present(std::span<const Voice> voices) override {
    std::erase_if(sources, [&](const auto& entry) {
      const bool over = std::ranges::count(voices, entry.first, &Voice::id) == 0;
      if (over) Hush(entry.second);
      return over;
    });
    DeleteHushed();
    // A voice without a buffer yet is passed over and tried again at the next call, then starts
    // from its beginning.
    for (const Voice& voice : voices) {
      if (const auto sounding = sources.find(voice.id); sounding != sources.end()) {
        Tune(sounding->second, voice);
      } else if (const ALuint buffer = BufferOf(*voice.clip)) {
        Start(voice, buffer);
      }
    }
  }

  void SetPaused(bool paused) override { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

 private:
  struct Hushed {
    ALuint source;
    std::chrono::steady_clock::time_point silentAt;
  };
  struct Recording {
    std::future<std::vector<float>> samples;
    ALuint buffer = 0;
  };

  // 0 while the clip is still being synthesised.
  ALuint BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = recordings.try_emplace(&clip);
    Recording& recording = entry->second;
    if (isNew) {
      const auto when = clip.Length() > kLongestWaitedFor ? std::launch::async : std::launch::deferred;
      recording.samples = std::async(when, Synthesise, std::cref(clip));
    }
    // A deferred task reports neither ready nor timeout, so it passes this test and runs inside
    // get(), on this thread. After get() the future is no longer valid, so the buffer is filled
    // only once.
    if (recording.samples.valid() &&
        recording.samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
      const std::vector<float> samples = recording.samples.get();
      alGenBuffers(1, &recording.buffer);
      alBufferData(recording.buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
    }
    return recording.buffer;
  }

  void Start(const Voice& voice, ALuint buffer) {
    ALuint source = 0;
    alGenSources(1, &source);
    // The id stays unlisted, so the next Present tries again.
    if (source == 0) return;
    sources[voice.id] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, voice.loop);
    // Set before playing, or the sound would begin at the default gain.
    Tune(source, voice);
    alSourcePlay(source);
  }

  void Hush(ALuint source) {
    alSourcef(source, AL_GAIN, 0);
    // The wait is the same for all, so the queue is in order of time and DeleteHushed can stop at
    // the first that is not due.
    hushed.push_back({source, std::chrono::steady_clock::now() + kHushTime});
  }

  void DeleteHushed() {
    for (; !hushed.empty() && hushed.front().silentAt <= std::chrono::steady_clock::now(); hushed.pop_front()) {
      alDeleteSources(1, &hushed.front().source);
    }
  }

  static void Tune(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    // Places the voice ahead of the listener and to one side: a pan of 1 gives x = 0.5 at z = -1,
    // about 27 degrees to the right.
    alSource3f(source, AL_POSITION, voice.pan / 2, 0, -1);
  }

  ALCdevice* device;
  ALCcontext* context;
  std::map<const AudioClip*, Recording> recordings;
  std::map<int, ALuint> sources;
  std::deque<Hushed> hushed;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // The limiter keeps a pile-up of effects from clipping.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  // From here the SoundDevice owns both handles and closes them; without a context the device has
  // to be closed below.
  if (context) return std::make_unique<SoundDevice>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace engine
