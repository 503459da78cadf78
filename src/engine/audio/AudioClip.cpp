/*
 * Lists the loadable fields of instruments, tracks and clips, and checks their values after
 * loading, throwing ContentError on a bad one. Each track parses its notes into a score. The clip
 * measures its length from those scores, so its tracks must have gone through OnLoaded before it
 * does.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

namespace engine {

void Instrument::Describe(Fields<Instrument>& fields) {
  ENGINE_FIELDS(fields, overtones, noise, noiseDecay, attack, release, bend, bendSeconds, vibrato);
}

void Instrument::OnLoaded() {
  const bool decays = std::ranges::all_of(overtones, [](Vec3 overtone) { return overtone.z > 0; });
  if (!decays || std::min({noiseDecay, attack, release, bendSeconds}) <= 0) {
    throw ContentError("expected every time to be above 0");
  }
}

void AudioClip::Track::Describe(Fields<Track>& fields) {
  ENGINE_FIELDS(fields, instrument, gain, step, at, repeat, notes);
}

void AudioClip::Track::OnLoaded() {
  if (!instrument) throw ContentError("expected an instrument");
  if (step <= 0 || at < 0 || repeat < 1) throw ContentError("expected a step and a repeat above 0, from beat 0 on");
  score = ParseScore(fmt::format("{}", fmt::join(notes, " ")));
}

void AudioClip::Describe(Fields<AudioClip>& fields) { ENGINE_FIELDS(fields, peak, tempo, echo, loop, tracks); }

void AudioClip::OnLoaded() {
  if (tempo <= 0 || peak <= 0 || peak > 1) throw ContentError("expected a tempo above 0 and a peak from 0 to 1");
  for (const Track& track : tracks) {
    // At tempo 120, 8 steps of half a beat, played twice from beat 4, end at beat 12, or 6
    // seconds.
    const float end = (track.at + track.step * static_cast<float>(track.score.steps * track.repeat)) * BeatSeconds();
    // A loop leaves the release out, or each round would outlast its beats.
    length = std::max(length, loop ? end : end + track.instrument->release);
  }
  if (length == 0) throw ContentError("expected a track with notes");
  if (echo > 0 && !loop) length += kEchoes * kEchoSeconds;
}

}  // namespace engine
