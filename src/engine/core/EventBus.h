#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/Signal.h"

namespace engine {

// Carries records between parts of the game that do not know each other. The record's type is its address.
class EventBus {
 public:
  // Handlers run at once. A record published on another thread is delivered with the next frame.
  template <class Payload>
  static void Publish(Payload payload = {}) {
    if (!OnMainThread()) return HandOver([payload = std::move(payload)] { Publish(payload); });
    auto& channel = State<Channel<Payload>>();
    channel.last.emplace(payload);
    channel.published.Emit(payload);
  }

  template <class Payload, class Owner, class Call>
  static Subscription Subscribe(Owner& owner, Call call) {
    return State<Channel<Payload>>().published.Add(owner, std::move(call));
  }

  template <class Payload>
  static void Unsubscribe(const Tracked& owner) {
    State<Channel<Payload>>().published.Remove(owner);
  }

  // The record of that type published last, if any.
  template <class Payload>
  static const std::optional<Payload>& Last() {
    return State<Channel<Payload>>().last;
  }

 private:
  friend class Engine;
  friend class World;

  template <class Payload>
  struct Channel {
    Signal<const Payload&> published;
    std::optional<Payload> last;
  };

  static bool OnMainThread();
  static void HandOver(std::function<void()> publish);
  static void DeliverHandedOver();

  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::function<void()>> handedOver;
};

}  // namespace engine
