/*
 * Logs what callers report at once, but settles success or failure only when the switchboard
 * delivers, so a start that fails is still in the log. LocalAttribution hands out conversion data
 * in the shape that ClassifyConversionData reads.
 */
#include "platform/local/LocalTracking.h"

#include <nlohmann/json.hpp>

namespace platform::local {
namespace {

constexpr const char* kUnreachable = "the service cannot be reached";

// The values are nested under a key of their own, so a property called "name" cannot collide with
// the event's name.
void AppendEvent(EventLog& log, const std::string& name, const TextProperties& values) {
  log.Append("event", {{"name", name}, {"values", Properties(values.begin(), values.end())}});
}

}  // namespace

void LocalTracking::Start(const std::string& productId, const std::string& channelId, Done success,
                          TextAnswer failure) {
  log.Append("start", {{"product", productId}, {"channel", channelId}});
  switchboard.Post(Line::Tracking, [=](bool reached) { reached ? success() : failure(kUnreachable); });
}

void LocalTracking::TraceText(const std::string& key, const std::string& text) {
  log.Append("event", {{"name", key}, {"text", text}});
}

void LocalTracking::TraceMap(const std::string& key, const TextProperties& values) { AppendEvent(log, key, values); }

void LocalTracking::ClassifyConversionData(const std::string& data, TextAnswer label, TextAnswer failure) {
  switchboard.Post(Line::Tracking, [=](bool reached) {
    if (!reached) return failure(kUnreachable);
    // With exceptions off, malformed text parses to a discarded value, in which find gives end().
    // Bad JSON, a missing source and a source that is not a string therefore share one failure.
    const auto conversion = nlohmann::json::parse(data, nullptr, false);
    const auto source = conversion.find("source");
    if (source == conversion.end() || !source->is_string()) return failure("the conversion data names no source");
    label(source->get<std::string>());
  });
}

void LocalAttribution::Start() {
  log.Append("start");
  // The receiver is read on delivery, so one given after Start but before then is still answered.
  // The posted answer holds this, so the object must outlive it.
  switchboard.Post(Line::Attribution, [this](bool reached) {
    const TextAnswer& answer = reached ? receiver.conversionData : receiver.conversionDataFailed;
    if (answer) answer(reached ? R"({"source":"organic"})" : kUnreachable);
  });
}

void LocalAttribution::SendEvent(const std::string& name, const TextProperties& values) {
  AppendEvent(log, name, values);
}

std::string LocalAttribution::InstallId() const {
  // Read at the time of the call: a hanging line gives an empty id just as a failing one does.
  return switchboard.Works(Line::Attribution) ? "install-" + deviceId : "";
}

void LocalAttribution::Log(const std::string& topic, const std::string& text) {
  if (debugLog) log.Append("log", {{"topic", topic}, {"text", text}});
}

}  // namespace platform::local
