/*
 * Edits a signal's listeners so that a dispatch under way is not disturbed. Append builds a new
 * list without the dead entries, while removal only sets the flag that Emit tests before each
 * call.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace engine {

void Subscription::Cancel() {
  if (const auto held = listener.lock()) held->removed = true;
}

Subscription SignalBase::Append(const Tracked& owner, detail::Listener* listener) {
  auto next = std::make_shared<Listeners>();
  if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(*next), &detail::Listener::Listening);
  listener->owner = owner.Life();
  next->emplace_back(listener);
  listeners = next;
  return Subscription(next->back());
}

void SignalBase::Remove(const Tracked& owner) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    if (listener->owner == owner.Life()) listener->removed = true;
  }
}

void SignalBase::Clear() {
  if (!listeners) return;
  // A running Emit holds the old list itself, so dropping it here would not silence the listeners.
  for (const auto& listener : *listeners) listener->removed = true;
  listeners.reset();
}

bool SignalBase::Empty() const { return !listeners || std::ranges::none_of(*listeners, &detail::Listener::Listening); }

}  // namespace engine
