/*
 * Runs typed developer commands by name. Command sets are listed by static initialisers and added
 * when the Console is constructed. Execute splits a line, checks the number of arguments and calls
 * the command, whose wrapper converts each word to its parameter's type. Refusals travel as
 * exceptions: Execute lets them out, while Submit catches them, writes the message to the log book
 * and returns it.
 */
#include "game/debug/Console.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Text.h"
#include "game/debug/LogBook.h"

namespace Tolvane {
namespace {

// Filled before main and only read afterwards.
std::vector<void (*)(Console&)>& CommandSets() {
  // A function-local static is built on first use, so a set listed from another file's static
  // initialiser finds the vector ready, whatever order the files are initialised in.
  static std::vector<void (*)(Console&)> sets;
  return sets;
}

}  // namespace

Console& Console::Instance() { return engine::State<Console>(); }

Console::Console() {
  for (const auto addCommands : CommandSets()) addCommands(*this);
}

bool Console::ListCommandSet(void (*addCommands)(Console&)) {
  CommandSets().push_back(addCommands);
  return true;
}

void Console::Add(std::string name, Command command) {
  // The name is copied into the map, not moved, because the message still needs it when the name
  // is taken.
  if (!commands.emplace(name, std::move(command)).second) throw engine::ArgumentError("two commands are named " + name);
}

void Console::Execute(std::string_view line) const {
  std::istringstream stream{std::string(line)};
  std::string name;
  stream >> name;
  std::vector<std::string> words;
  // Quotes keep blanks inside one argument: "a b" 3 gives the two words a b and 3.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);

  const auto found = commands.find(name);
  if (found == commands.end()) throw engine::KeyNotFound(fmt::format("there is no command \"{}\"", name));
  const Command& command = found->second;
  if (words.size() != command.parameters.size()) {
    const std::size_t wanted = command.parameters.size();
    if (wanted == 0) throw engine::ArgumentError(name + " takes no arguments");
    throw engine::ArgumentError(
        fmt::format("{} takes {} argument{}: {}", name, wanted, wanted == 1 ? "" : "s", Usage(name, command)));
  }
  try {
    command.run(words);
  } catch (const BadArgument& bad) {
    // With a single parameter the usage text already shows which word was wrong, so the name is
    // added only when there are several.
    const bool several = command.parameters.size() > 1;
    throw engine::ArgumentError(
        fmt::format("{}: {}{}", Usage(name, command), several ? command.parameters[bad.index] + ": " : "", bad.reason));
  }
}

std::optional<std::string> Console::Submit(std::string_view line) const {
  LogBook& book = LogBook::Instance();
  // Whoever started the game from a terminal reads there what the console's window shows.
  const auto write = [&book](LogBook::Kind kind, const std::string& text) {
    book.Add(kind, text);
    engine::Log::Print(kind == LogBook::Kind::Refusal ? engine::LogLevel::Warning : engine::LogLevel::Info, text);
  };
  write(LogBook::Kind::Command, "> " + engine::Trim(line));
  try {
    Execute(line);
    return std::nullopt;
  } catch (const std::exception& error) {
    write(LogBook::Kind::Refusal, error.what());
    return error.what();
  } catch (...) {
    write(LogBook::Kind::Refusal, "the command failed");
    return "the command failed";
  }
}

std::string Console::Usage(const std::string& name, const Command& command) {
  return command.parameters.empty() ? name : fmt::format("{} {}", name, fmt::join(command.parameters, " "));
}

template <>
std::string Console::Convert(const std::string& word) {
  return word;
}

template <>
int Console::Convert(const std::string& word) {
  return engine::ParseInt(word);
}

template <>
float Console::Convert(const std::string& word) {
  return engine::ParseFloat(word);
}

template <>
bool Console::Convert(const std::string& word) {
  return engine::ParseBool(word);
}

}  // namespace Tolvane
