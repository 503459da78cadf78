#include <iomanip>
#include <sstream>

#include "fuzz/Fuzzing.h"
#include "game/debug/Console.h"

using Tolvane::Console;

namespace {

// The console's own commands, and a few more that take each kind of argument and only keep what they were given.
struct FuzzedConsole {
  FuzzedConsole() {
    console.Add("FuzzText", "", {"first", "second"},
                [this](std::string first, std::string second) { given = first + '\n' + second; });
    console.Add("FuzzNumbers", "", {"count", "share"},
                [this](int count, float share) { given = std::to_string(count) + ' ' + std::to_string(share); });
    console.Add("FuzzSwitch", "", {"on"}, [this](bool on) { given = on ? "on" : "off"; });
  }

  Console console;
  std::optional<std::string> given;
};

// True when the line names one of the game's own commands with as many arguments as it takes, which would run it.
bool WouldRunTheGames(const Console& console, const std::string& line) {
  std::istringstream stream(line);
  std::string name;
  stream >> name;
  const auto found = console.Commands().find(name);
  if (found == console.Commands().end() || name.starts_with("Fuzz")) return false;
  std::size_t words = 0;
  for (std::string word; stream >> std::quoted(word);) ++words;
  return words == found->second.parameters.size();
}

}  // namespace

// A line as typed into the console. The game's own commands are only ever refused here: none is run against the game.
void Try(const std::string& input) {
  static FuzzedConsole fuzzed;
  if (WouldRunTheGames(fuzzed.console, input)) return;
  fuzzed.given.reset();
  const std::optional<std::string> refusal = fuzzed.console.Submit(input);
  Require(refusal.has_value() != fuzzed.given.has_value(), "a line is either run or refused with a reason");
  if (refusal) Require(!refusal->empty(), "a refusal says why");
}
