/*
 * Counts log messages, filters them and passes them on through one shared Log. Exception and
 * Escaped both end in Write, which gives a message to the sink or, without one, to Print. Along
 * the way they keep the text of the first refused content and of the first escaped exception.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Registry.h"

namespace engine {

Log& Log::Instance() { return State<Log>(); }

void Log::Exception(const std::exception& error) {
  Log& log = Instance();
  if (log.firstBrokenContent.empty() && dynamic_cast<const ContentError*>(&error)) {
    log.firstBrokenContent = error.what();
  }
  log.Write(LogLevel::Error, error.what());
}

void Log::Escaped() {
  const auto report = [](const std::exception& error) {
    if (Instance().firstEscaped.empty()) Instance().firstEscaped = error.what();
    Exception(error);
  };
  try {
    // Throws the current exception again to learn its type; with none in flight, this ends the
    // program.
    throw;
  } catch (const std::exception& error) {
    report(error);
  } catch (...) {
    report(engine::Error("unknown exception"));
  }
}

void Log::Write(LogLevel level, std::string_view message) {
  // Counted before the filter, so errors count even while the log is disabled.
  if (level == LogLevel::Error) ++errorCount;
  if (!enabled || level < threshold) return;
  sink ? sink(level, message) : Print(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
  constexpr std::string_view kLabels[] = {"info", "warning", "error"};
  // A log that cannot be written, on a full disk for one, is lost rather than thrown at whoever wrote it.
  const std::string line = fmt::format("{}: {}\n", kLabels[static_cast<int>(level)], message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine
