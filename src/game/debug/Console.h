#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Adds a feature's commands to the console. It stands in that feature's own file under debug/:
//
//   CONSOLE_COMMANDS(console) {
//     console.Add("NoMoney", "Empties the store's till", [] { ... });
//     console.Add("AddStar", "Adds stars to the store", {"starNum"}, [](int stars) { ... });
//   }
#define CONSOLE_COMMANDS(console)                                                       \
  static void AddCommands(::Tolvane::Console&);                                         \
  static const bool kCommandsListed = ::Tolvane::Console::ListCommandSet(&AddCommands); \
  static void AddCommands(::Tolvane::Console& console)

namespace Tolvane {

// The developer's commands, by name. Parameters may be std::string, int, float or bool.
class Console {
 public:
  struct Command {
    std::string description;
    std::vector<std::string> parameters;
    std::function<void(std::span<const std::string>)> run;
  };

  static Console& Instance();
  Console();

  template <class Call>
  void Add(std::string name, std::string description, std::vector<std::string> parameters, Call call) {
    Add(std::move(name), {std::move(description), std::move(parameters), Converting(std::function(std::move(call)))});
  }
  template <class Call>
  void Add(std::string name, std::string description, Call call) {
    Add(std::move(name), std::move(description), {}, std::move(call));
  }

  // Runs a name and its arguments, which are split at blanks unless in double quotes. An unknown name, wrong
  // arguments and a command that refuses throw, having done nothing.
  void Execute(std::string_view line) const;
  // As typed into the console: the line and, if it was refused, why, go to the console's log. Gives the refusal.
  std::optional<std::string> Submit(std::string_view line) const;
  // "UnlockUntil branch order id".
  static std::string Usage(const std::string& name, const Command& command);
  const std::map<std::string, Command>& Commands() const { return commands; }

  static bool ListCommandSet(void (*addCommands)(Console&));

 private:
  // An argument that is not of its parameter's type.
  struct BadArgument {
    std::size_t index;
    std::string reason;
  };

  template <class T>
  static T Convert(const std::string& word);
  template <class T>
  static T ConvertArgument(std::span<const std::string> words, std::size_t index);

  template <class... Parameters>
  static auto Converting(std::function<void(Parameters...)> call) {
    return [call = std::move(call)]([[maybe_unused]] std::span<const std::string> words) {
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        call(ConvertArgument<std::remove_cvref_t<Parameters>>(words, I)...);
      }(std::index_sequence_for<Parameters...>());
    };
  }

  void Add(std::string name, Command command);

  std::map<std::string, Command> commands;
};

template <class T>
T Console::ConvertArgument(std::span<const std::string> words, std::size_t index) {
  try {
    return Convert<T>(words[index]);
  } catch (const std::exception& error) {
    throw BadArgument{index, error.what()};
  }
}

template <>
std::string Console::Convert(const std::string& word);
template <>
int Console::Convert(const std::string& word);
template <>
float Console::Convert(const std::string& word);
template <>
bool Console::Convert(const std::string& word);

}  // namespace Tolvane
