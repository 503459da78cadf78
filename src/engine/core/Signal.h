#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct Listener {
  virtual ~Listener() = default;
  bool Listening() const { return !removed && owner.Alive(); }

  Lifetime owner;
  bool removed = false;
};
}  // namespace detail

// Removes one listener before its owner dies. Dropping the handle leaves the listener in place.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener(std::move(listener)) {}

  void Cancel();

 private:
  std::weak_ptr<detail::Listener> listener;
};

class SignalBase {
 public:
  SignalBase() = default;
  // Listeners stay with the signal that they were added to.
  SignalBase(const SignalBase&) {}
  SignalBase& operator=(const SignalBase&) { return *this; }

  // Removes every listener of that owner.
  void Remove(const Tracked& owner);
  void Clear();
  bool Empty() const;

 protected:
  using Listeners = std::vector<std::shared_ptr<detail::Listener>>;

  Subscription Append(const Tracked& owner, detail::Listener* listener);

  // Replaced, never changed, so a dispatch walks the list that it began with.
  std::shared_ptr<const Listeners> listeners;
};

// A list of callbacks, run in the order added. Each dies with its owner. While it dispatches, a listener may add
// listeners (they hear the next dispatch), remove them (they hear no more) or destroy the signal.
//
//   score.changed.Add(*this, &Scoreboard::Refresh);
//   score.changed.Add(*this, [this](int points) { ... });
template <class... Args>
class Signal : public SignalBase {
 public:
  // A listener may leave out all the arguments.
  template <class Owner, class Call>
  Subscription Add(Owner& owner, Call call) {
    return Append(owner, new Slot([&owner, call = std::move(call)]([[maybe_unused]] Args... args) mutable {
                    (void)owner;
                    if constexpr (!std::is_member_function_pointer_v<Call>) {
                      if constexpr (std::is_invocable_v<Call&, Args&...>) {
                        call(args...);
                      } else {
                        call();
                      }
                    } else if constexpr (std::is_invocable_v<Call, Owner&, Args&...>) {
                      (owner.*call)(args...);
                    } else {
                      (owner.*call)();
                    }
                  }));
  }

  // Makes this the only listener.
  template <class Owner, class Call>
  Subscription Replace(Owner& owner, Call call) {
    Clear();
    return Add(owner, std::move(call));
  }

  void Emit(Args... args) const {
    const std::shared_ptr<const Listeners> walked = listeners;
    if (!walked) return;
    for (const auto& listener : *walked) {
      if (listener->Listening()) Guarded([&] { static_cast<Slot&>(*listener).call(args...); });
    }
  }

 private:
  struct Slot final : detail::Listener {
    explicit Slot(std::function<void(Args...)> call) : call(std::move(call)) {}
    std::function<void(Args...)> call;
  };
};

}  // namespace engine
