#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Developer messages. They go to standard error unless the application installs a sink.
class Log {
 public:
  static Log& Instance();

  static void Info(std::string_view message) { Instance().Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Instance().Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Instance().Write(LogLevel::Error, message); }

  // An exception that its caller expected and dealt with.
  static void Exception(const std::exception& error);
  // The exception in flight, which nobody dealt with. Call from a catch block.
  static void Escaped();

  void Write(LogLevel level, std::string_view message);
  // What happens to a message that no sink takes.
  static void Print(LogLevel level, std::string_view message);

  int ErrorCount() const { return errorCount; }
  // The first exception that left a hook, and the first content that was refused; empty while all is well.
  const std::string& FirstEscaped() const { return firstEscaped; }
  const std::string& FirstBrokenContent() const { return firstBrokenContent; }

  std::function<void(LogLevel, std::string_view)> sink;
  LogLevel threshold = LogLevel::Warning;
  bool enabled = true;

 private:
  int errorCount = 0;
  std::string firstEscaped;
  std::string firstBrokenContent;
};

// Runs a piece of game code so that its failure ends only that piece.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (...) {
    Log::Escaped();
  }
}

}  // namespace engine
