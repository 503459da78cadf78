#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct Note {
  float hertz = 0;
  int step = 0;
  int steps = 1;

  bool operator==(const Note&) const = default;
};

// A line of music, written one word a step: "C5" strikes a note, "C4+E4+G4" a chord, "-" holds on and "." rests.
// A "|" takes no time and only marks a bar for the reader.
struct Score {
  std::vector<Note> notes;
  int steps = 0;
};

// Throws FormatError, naming the word that is not a note.
Score ParseScore(std::string_view text);

}  // namespace engine
