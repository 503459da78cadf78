#pragma once

#include <concepts>
#include <cstddef>
#include <source_location>
#include <type_traits>
#include <utility>

namespace engine {

// Tells whether one Tracked thing still exists, without keeping it alive.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : record(other.record) {
    if (record) ++record->holders;
  }
  Lifetime(Lifetime&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(record, other.record);
    return *this;
  }
  ~Lifetime() {
    if (record && --record->holders == 0) delete record;
  }

  bool Alive() const { return record && record->alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  struct Record {
    int holders = 1;
    bool alive = true;
  };
  Record* record = nullptr;
};

// Base of everything that a Ref can point at, or that owns subscriptions, timers, routines and tweens.
class Tracked {
 public:
  Tracked() { life.record = new Lifetime::Record; }
  // A copy is a thing of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

  const Lifetime& Life() const { return life; }

 protected:
  void Expire() { life.record->alive = false; }

 private:
  Lifetime life;
};

[[noreturn]] void ThrowNullReference(std::source_location where = std::source_location::current());

// A checked pointer. It reads as null once its target is destroyed and throws when it is dereferenced then.
// T may be incomplete where the Ref is declared, and may be an interface that a Tracked class implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? LifeOf(*target) : Lifetime()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}

  T* Get() const { return life.Alive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!life.Alive()) ThrowNullReference();
    return target;
  }
  T& operator*() const { return *operator->(); }

  const Lifetime& Life() const { return life; }

 private:
  static const Lifetime& LifeOf(T& target) {
    if constexpr (std::derived_from<T, Tracked>) {
      return static_cast<const Tracked&>(target).Life();
    } else {
      return dynamic_cast<const Tracked&>(target).Life();
    }
  }

  T* target = nullptr;
  Lifetime life;
};

// Wraps a callback that is handed to someone who may outlive `owner`: it does nothing once the owner is gone.
template <class Call>
auto WhileAlive(const Tracked& owner, Call call) {
  return [life = owner.Life(), call = std::move(call)]<class... Args>(Args&&... args) mutable
    requires std::invocable<Call&, Args...>
  {
    if (life.Alive()) call(std::forward<Args>(args)...);
  };
}

}  // namespace engine
