/*
 * Turns calls and their properties into lines of JSON, gathers them in memory and appends them to
 * a file on Flush. Append drops a call while its line does not work; Flush also trims a file that
 * has grown past the limit.
 */
#include "platform/local/EventLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform::local {
namespace {

using Json = nlohmann::ordered_json;

// Lists and tables call ToJson for their elements, which visits with this type again, so values
// nest to any depth.
struct JsonMaker {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& scalar) const { return scalar; }

  Json operator()(const std::vector<Value>& list) const {
    Json array = Json::array();
    for (const Value& element : list) array.push_back(ToJson(element));
    return array;
  }

  Json operator()(const Properties& properties) const {
    Json object = Json::object();
    for (const auto& [name, value] : properties) object[name] = ToJson(value);
    return object;
  }
};

}  // namespace

Json ToJson(const Value& value) { return std::visit(JsonMaker{}, value); }

EventLog::EventLog(const Switchboard& switchboard, const DataFolder& folder, Line line, std::filesystem::path path,
                   UnixClock now)
    : switchboard(switchboard), folder(folder), line(line), path(std::move(path)), now(std::move(now)) {}

void EventLog::Append(std::string_view call, const Properties& details) {
  if (!switchboard.Works(line)) return;
  Json entry = {{"time", now()}, {"call", call}};
  // A detail named "time" or "call" replaces the entry's own value.
  for (const auto& [name, value] : details) entry[name] = ToJson(value);
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
  unwritten += entry.dump(-1, ' ', false, Json::error_handler_t::replace);
  unwritten += '\n';
}

void EventLog::Flush() {
  if (unwritten.empty()) return;
  // Lines that find no room are lost, as they would be on the way to a service that is out of order.
  folder.Append(path, unwritten);
  unwritten.clear();
  std::error_code error;
  // On failure file_size returns the largest value, which would pass the comparison, hence the
  // check of `error`.
  if (std::filesystem::file_size(path, error) > kSizeLimit && !error) DropOlderHalf();
}

void EventLog::DropOlderHalf() const {
  const std::string text = ReadFile(path).value_or("");
  // For 1,100,000 bytes the search starts at 575,712, and what follows the next line break is
  // kept, so no line is cut in two. The min stops the subtraction from wrapping on a short text.
  const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), kSizeLimit / 2));
  folder.Replace(path, cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1));
}

}  // namespace platform::local
