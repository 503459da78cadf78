/*
 * Turns names into modes and lines, and queues answers until Deliver is called. The mode is looked
 * up on delivery rather than on posting, so changing it also affects answers that already wait.
 */
#include "platform/local/Switchboard.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace platform::local {
namespace {

constexpr std::pair<std::string_view, Mode> kModes[] = {
    {"succeed", Mode::Succeed}, {"fail", Mode::Fail}, {"hang", Mode::Hang}};

constexpr std::pair<std::string_view, Line> kLines[] = {
    {"network", Line::Network},
    {"http", Line::Http},
    {"sign-in", Line::SignIn},
    {"saved-games", Line::SavedGames},
    {"cloud-download", Line::CloudDownload},
    {"cloud-upload", Line::CloudUpload},
    {"adverts", Line::Adverts},
    {"advertising-id", Line::AdvertisingId},
    {"review", Line::Review},
    {"app-services", Line::AppServices},
    {"remote-config", Line::RemoteConfig},
    {"app-analytics", Line::AppAnalytics},
    {"event-analytics", Line::EventAnalytics},
    {"tracking", Line::Tracking},
    {"attribution", Line::Attribution},
};

// Names are gathered in table order for the message: ParseMode("slow") throws "unknown mode
// 'slow'; expected one of succeed, fail, hang".
auto Lookup(const auto& table, std::string_view what, std::string_view wanted) {
  std::vector<std::string_view> names;
  for (const auto& [name, value] : table) {
    if (name == wanted) return value;
    names.push_back(name);
  }
  throw std::invalid_argument(fmt::format("unknown {} '{}'; expected one of {}", what, wanted, fmt::join(names, ", ")));
}

}  // namespace

Mode ParseMode(std::string_view name) { return Lookup(kModes, "mode", name); }

Line ParseLine(std::string_view name) { return Lookup(kLines, "service", name); }

Mode Switchboard::ModeOf(Line line) const {
  const auto found = modes.find(line);
  // A line that was never set works.
  return found == modes.end() ? Mode::Succeed : found->second;
}

void Switchboard::Post(Line line, Answer answer) { waiting.push_back({line, std::move(answer)}); }

bool Switchboard::Deliver() {
  std::vector<Posted> due;
  // Emptying the queue first lets hanging answers go back in their old order, ahead of whatever
  // the due answers post. Those new posts wait for the next call, so an answer that posts again
  // cannot keep this loop running.
  for (Posted& posted : std::exchange(waiting, {})) {
    (ModeOf(posted.line) == Mode::Hang ? waiting : due).push_back(std::move(posted));
  }
  // The mode is read again before each answer, so one that changes a mode changes what later ones
  // in the batch are told.
  for (const Posted& posted : due) posted.answer(Works(posted.line));
  return !due.empty();
}

}  // namespace platform::local
