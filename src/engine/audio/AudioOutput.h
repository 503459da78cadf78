#pragma once

#include <memory>
#include <span>

namespace engine {

class AudioClip;

// One clip that is sounding, as it should be heard now.
struct Voice {
  // Never used twice.
  int id = 0;
  const AudioClip* clip = nullptr;
  bool loop = false;
  float gain = 1;
  float pitch = 1;
  // From -1, left, to 1, right.
  float pan = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Every frame, all that should be heard. A voice that is no longer listed stops.
  virtual void Present(std::span<const Voice> voices) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// The default sound device, through OpenAL; null when there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace engine
