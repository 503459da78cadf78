/*
 * Puts itself between the engine's log and its output: the sink files each message under a kind
 * and then prints it. A single shared book holds the entries.
 */
#include "game/debug/LogBook.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace Tolvane {
namespace {

LogBook::Kind KindOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error:
      return LogBook::Kind::Error;
    case engine::LogLevel::Warning:
      return LogBook::Kind::Warning;
    default:
      return LogBook::Kind::Info;
  }
}

}  // namespace

LogBook& LogBook::Instance() { return engine::State<LogBook>(); }

void LogBook::Listen() {
  engine::Log::Instance().sink = [](engine::LogLevel level, std::string_view message) {
    Instance().Add(KindOf(level), std::string(message));
    engine::Log::Print(level, message);
  };
}

void LogBook::Add(Kind kind, std::string text) {
  entries.push_back({nextSerial++, kind, engine::Time::Real(), std::move(text)});
  // Each call adds one entry, so dropping one is enough to stay within the limit.
  if (entries.size() > kLimit) entries.pop_front();
}

void LogBook::Clear() {
  // Serials run on, so the version must grow here: 3 entries take it from 3 to 7, and an empty
  // book still adds 1.
  cleared += 1 + static_cast<std::int64_t>(entries.size());
  entries.clear();
}

}  // namespace Tolvane
