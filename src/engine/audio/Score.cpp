/*
 * Turns note words into frequencies with a starting step and a length in steps.
 */
#include "engine/audio/Score.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// A letter's index is its semitones above C, with blanks for the black keys: D is 2, A is 9.
constexpr std::string_view kSemitones = "C D EF G A B";
constexpr int kSemitoneOfA4 = 4 * 12 + 9;

float Hertz(const std::string& name) {
  const std::size_t letter = name.empty() ? std::string_view::npos : kSemitones.find(name.front());
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (letter == std::string_view::npos || (name.size() != 2 && !sharp && !flat) || name.back() < '0' ||
      name.back() > '8') {
    throw FormatError("\"" + name + "\" is not a note such as C5, F#4 or Bb3");
  }
  // Bb3 gives 3 * 12 + 11 - 1 = 46, which is 11 below A4 at 57, so about 233 hertz.
  const int semitone = (name.back() - '0') * 12 + static_cast<int>(letter) + sharp - flat;
  return 440 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
}

}  // namespace

Score ParseScore(std::string_view text) {
  Score score;
  std::size_t firstSounding = 0;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      for (std::size_t i = firstSounding; i < score.notes.size(); ++i) ++score.notes[i].steps;
    } else {
      firstSounding = score.notes.size();
      // A rest adds no notes but has moved `firstSounding` past the earlier ones, so a "-" after
      // it lengthens nothing.
      std::istringstream chord(word == "." ? "" : word);
      for (std::string name; std::getline(chord, name, '+');) score.notes.push_back({Hertz(name), score.steps});
    }
    ++score.steps;
  }
  return score;
}

}  // namespace engine
