#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace Tolvane {

// What the console's window lists: every message that the log lets through once the console exists, and the lines
// typed into it with their refusals. The oldest go first when it is full.
class LogBook {
 public:
  enum class Kind { Info, Warning, Error, Command, Refusal };
  struct Entry {
    std::int64_t serial = 0;
    Kind kind = Kind::Info;
    float seconds = 0;  // Of real time since the start.
    std::string text;
  };

  static constexpr std::size_t kLimit = 2000;

  static LogBook& Instance();

  // Takes the log's messages from now on, and still prints them.
  void Listen();
  void Add(Kind kind, std::string text);
  void Clear();

  const std::deque<Entry>& Entries() const { return entries; }
  // Changes whenever an entry comes or goes.
  std::int64_t Version() const { return nextSerial + cleared; }

 private:
  std::deque<Entry> entries;
  std::int64_t nextSerial = 0;
  std::int64_t cleared = 0;
};

}  // namespace Tolvane
