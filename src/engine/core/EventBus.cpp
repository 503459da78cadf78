/*
 * Queues what other threads publish until the main thread runs it; run on another thread, a queued
 * call would merely queue itself again.
 */
#include "engine/core/EventBus.h"

namespace engine {

bool EventBus::OnMainThread() { return std::this_thread::get_id() == State<EventBus>().mainThread; }

void EventBus::HandOver(std::function<void()> publish) {
  EventBus& bus = State<EventBus>();
  const std::scoped_lock lock(bus.mutex);
  bus.handedOver.push_back(std::move(publish));
}

void EventBus::DeliverHandedOver() {
  EventBus& bus = State<EventBus>();
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(bus.mutex);
    // Swapping lets handlers run unlocked; anything handed over meanwhile waits for the next call.
    due.swap(bus.handedOver);
  }
  for (const auto& publish : due) publish();
}

}  // namespace engine
