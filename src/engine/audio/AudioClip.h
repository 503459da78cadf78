#pragma once

#include <string>
#include <vector>

#include "engine/audio/Score.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

// How a note sounds. Times are seconds.
class Instrument final : public Asset {
 public:
  static constexpr std::string_view kFolder = "sounds/instruments";
  static void Describe(Fields<Instrument>& fields);

  // Each is a multiple of the note's frequency, a level and a decay time.
  std::vector<Vec3> overtones;
  // A hiss centred on the note.
  float noise = 0;
  float noiseDecay = 0.1f;
  float attack = 0.005f;
  float release = 0.1f;
  // Semitones away from the note at which it starts and from which it slides home.
  float bend = 0;
  float bendSeconds = 0.05f;
  // In semitones.
  float vibrato = 0;

 private:
  void OnLoaded() override;
};

// The recipe of a sound or a piece of music. It knows its length at once; only playing it on a device synthesises it.
class AudioClip final : public Asset {
 public:
  // One instrument's line. Times are beats.
  struct Track {
    static void Describe(Fields<Track>& fields);
    void OnLoaded();

    Ref<Instrument> instrument;
    float gain = 1;
    float step = 1;
    float at = 0;
    int repeat = 1;
    std::vector<std::string> notes;
    Score score;
  };

  static constexpr std::string_view kFolder = "sounds";
  static constexpr float kEchoSeconds = 0.17f;
  static constexpr int kEchoes = 3;
  static void Describe(Fields<AudioClip>& fields);

  // In seconds.
  float Length() const { return length; }
  float BeatSeconds() const { return 60 / tempo; }

  // The level of the loudest sample.
  float peak = 0.5f;
  float tempo = 60;
  // The level of each echo against the one before it.
  float echo = 0;
  // What rings on past the last step is heard at the start instead, so that the clip repeats without a seam.
  bool loop = false;
  std::vector<Track> tracks;

 private:
  void OnLoaded() override;

  float length = 0;
};

}  // namespace engine
