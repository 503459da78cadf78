#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Value.h"
#include "platform/local/Files.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

nlohmann::ordered_json ToJson(const Value& value);

// What one analytics service was told, a JSON object a line. Past its size limit the older half is dropped. Whatever
// stands in the log's place and is no file is set aside, and said.
class EventLog {
 public:
  static constexpr std::size_t kSizeLimit = 1 << 20;

  EventLog(const Switchboard& switchboard, Line line, std::filesystem::path path, UnixClock now, ErrorLog logError);
  EventLog(const EventLog&) = delete;
  ~EventLog() { Flush(); }

  // Lost while the service is out of order.
  void Append(std::string_view call, const Properties& details = {});
  void Flush();

 private:
  void DropOlderHalf() const;

  const Switchboard& switchboard;
  Line line;
  std::filesystem::path path;
  UnixClock now;
  ErrorLog logError;
  std::string unwritten;
  // Something that is no file could not be moved out of the way, so nothing is written.
  bool isBlocked = false;
};

}  // namespace platform::local
