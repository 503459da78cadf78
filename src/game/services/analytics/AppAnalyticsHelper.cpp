/*
 * Passes events to app analytics according to a shared status: Available sends at once, Wait
 * queues the record and Fail discards it. The status and the queue live in engine state, not in
 * the component, so the static methods work without an instance. Setting the status releases
 * nothing by itself; SendOutAllPendingEvents must be called after it becomes Available.
 */
#include "game/services/analytics/AppAnalyticsHelper.h"

#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "platform/AppServices.h"

namespace Tolvane {
namespace {

struct Gate {
  AppAnalyticsHelper::SDKStatus status = AppAnalyticsHelper::SDKStatus::Wait;
  std::vector<AnalyticsEvent*> pendingEventsList;
};

// Works on a copy, because the same record may also go to other services that take the typed
// values. Integers and doubles stay numbers; a flag, for example, becomes "True".
void SendImmediately(const AnalyticsEvent& event) {
  platform::Properties parameters = event.EventValueDict;
  for (auto& [name, value] : parameters) {
    const bool isNumber = std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
    if (!isNumber) value = TextOf(value);
  }
  Platform().appAnalytics.LogEvent(event.EventName, parameters);
}

engine::Routine ReleaseHeldEvents() {
  // Takes the whole queue before the first send, so an event that is queued again during the
  // release lands in a new list and does not disturb this loop.
  const auto held = std::exchange(engine::State<Gate>().pendingEventsList, {});
  for (AnalyticsEvent* event : held) {
    event->Send(Analytics::ReportPlatform::AppAnalytics);
    co_await engine::EndOfFrame();
  }
}

}  // namespace

ENGINE_REGISTER(AppAnalyticsHelper);

AppAnalyticsHelper::SDKStatus AppAnalyticsHelper::Status() { return engine::State<Gate>().status; }

void AppAnalyticsHelper::SetStatus(SDKStatus status) { engine::State<Gate>().status = status; }

void AppAnalyticsHelper::Send(AnalyticsEvent& event) {
  if (Status() == SDKStatus::Available) SendImmediately(event);
  if (Status() == SDKStatus::Wait) engine::State<Gate>().pendingEventsList.push_back(&event);
}

void AppAnalyticsHelper::SendOutAllPendingEvents() {
  if (Status() == SDKStatus::Available && !release.Running()) release = StartRoutine(ReleaseHeldEvents());
}

}  // namespace Tolvane
