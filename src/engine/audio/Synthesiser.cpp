/*
 * Renders a clip's score into one buffer of samples. Synthesise adds each track note by note, then
 * echoes of that mix, and scales to the clip's peak last, since echoes change how loud it gets. A
 * note is rendered on its own, as fading overtones and optional noise, before it is added at its
 * start. Tails wrap round to the beginning, so the buffer can be looped without cutting them off.
 */
#include "engine/audio/Synthesiser.h"

#include <map>
#include <span>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kVibratoHertz = 5.5f;
// 14,400 Hz, a little under half the sample rate; overtones above that half would fold back as
// false lower tones.
constexpr float kHighestHertz = 0.45f * kSampleRate;

std::size_t SamplesIn(float seconds) { return RoundToInt(seconds * kSampleRate); }
float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

// White noise through a band-pass filter.
class Hiss {
 public:
  float Next(float hertz) {
    // The cap keeps the filter stable. It is reached at about 5,093 Hz, above which the hiss gets
    // no higher.
    const float tuning = std::min(2 * kPi * hertz * kSampleSeconds, 1.0f);
    low += tuning * band;
    band += tuning * (random.Range(-1.0f, 1.0f) - low - band);
    return band;
  }

 private:
  Random random;
  float low = 0;
  float band = 0;
};

std::vector<float> PlayNote(const Instrument& instrument, float hertz, float heldSeconds) {
  std::vector<float> samples(SamplesIn(heldSeconds + instrument.release));
  Hiss hiss;
  double cycles = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * kSampleSeconds;
    const float semitones = instrument.bend * std::exp(-t / instrument.bendSeconds) +
                            instrument.vibrato * std::sin(2 * kPi * kVibratoHertz * t);
    const float bent = hertz * std::exp2(semitones / 12);
    // Summing cycles, rather than multiplying pitch by time, keeps the wave unbroken while the
    // pitch bends.
    cycles += bent * kSampleSeconds;

    float sample = instrument.noise > 0 ? instrument.noise * std::exp(-t / instrument.noiseDecay) * hiss.Next(bent) : 0;
    for (const Vec3& overtone : instrument.overtones) {
      if (bent * overtone.x > kHighestHertz) continue;
      // The whole cycles are dropped in double, before narrowing, so late samples keep a precise
      // phase.
      const auto phase = static_cast<float>(cycles * overtone.x - std::floor(cycles * overtone.x));
      sample += overtone.y * std::exp(-t / overtone.z) * std::sin(2 * kPi * phase);
    }
    // Until heldSeconds the release ramp's input is negative and clamps to 0, leaving the note at
    // full level.
    samples[i] = sample * SmoothStep(t / instrument.attack) * (1 - SmoothStep((t - heldSeconds) / instrument.release));
  }
  return samples;
}

// What runs past the end goes on at the start.
void MixInto(std::span<float> mix, std::span<const float> sound, std::size_t start, float gain) {
  std::size_t at = start % mix.size();
  for (const float sample : sound) {
    mix[at] += gain * sample;
    if (++at == mix.size()) at = 0;
  }
}

void PlayTrack(std::span<float> mix, const AudioClip::Track& track, float beatSeconds) {
  const float stepSeconds = track.step * beatSeconds;
  // A tune comes back to few notes, so each is computed once.
  std::map<std::pair<float, int>, std::vector<float>> played;
  for (int round = 0; round < track.repeat; ++round) {
    for (const Note& note : track.score.notes) {
      // A new key gives an empty vector, which marks a note not yet rendered. The instrument is
      // not in the key because the map serves one track.
      std::vector<float>& sound = played[{note.hertz, note.steps}];
      if (sound.empty()) sound = PlayNote(*track.instrument, note.hertz, static_cast<float>(note.steps) * stepSeconds);
      const auto step = static_cast<float>(round * track.score.steps + note.step);
      MixInto(mix, sound, SamplesIn(track.at * beatSeconds + step * stepSeconds), track.gain);
    }
  }
}

void AddEchoes(std::vector<float>& mix, float echo) {
  // Echoes read this copy, as MixInto would otherwise pick up echoes already added. An echo of 0.5
  // gives gains of 0.5, 0.25 and so on.
  const std::vector<float> dry = mix;
  float gain = 1;
  for (int i = 1; i <= AudioClip::kEchoes; ++i) {
    MixInto(mix, dry, i * SamplesIn(AudioClip::kEchoSeconds), gain *= echo);
  }
}

void ScaleToPeak(std::span<float> mix, float peak) {
  // Starting above zero keeps a silent mix from dividing by zero.
  float loudest = 1e-6f;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : mix) sample *= peak / loudest;
}

}  // namespace

std::vector<float> Synthesise(const AudioClip& clip) {
  // At least one sample, because MixInto takes a remainder by the size.
  std::vector<float> mix(std::max<std::size_t>(SamplesIn(clip.Length()), 1));
  for (const AudioClip::Track& track : clip.tracks) PlayTrack(mix, track, clip.BeatSeconds());
  if (clip.echo > 0) AddEchoes(mix, clip.echo);
  ScaleToPeak(mix, clip.peak);
  return mix;
}

}  // namespace engine
