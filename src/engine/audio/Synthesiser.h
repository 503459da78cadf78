#pragma once

#include <vector>

namespace engine {

class AudioClip;

inline constexpr int kSampleRate = 32000;

// One channel of samples. It only reads the clip, so it may run on any thread.
std::vector<float> Synthesise(const AudioClip& clip);

}  // namespace engine
