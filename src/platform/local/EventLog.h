#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Value.h"
#include "platform/local/DataFolder.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

nlohmann::ordered_json ToJson(const Value& value);

// What one analytics service was told, a JSON object a line, in a file of the data folder. Past its size limit the
// older half is dropped.
class EventLog {
 public:
  static constexpr std::size_t kSizeLimit = 1 << 20;

  EventLog(const Switchboard& switchboard, const DataFolder& folder, Line line, std::filesystem::path path,
           UnixClock now);
  EventLog(const EventLog&) = delete;
  ~EventLog() { Flush(); }

  // Lost while the service is out of order.
  void Append(std::string_view call, const Properties& details = {});
  void Flush();

 private:
  void DropOlderHalf() const;

  const Switchboard& switchboard;
  const DataFolder& folder;
  Line line;
  std::filesystem::path path;
  UnixClock now;
  std::string unwritten;
};

}  // namespace platform::local
