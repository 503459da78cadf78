#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct TaskState;
}

// Work that is spread over frames. Nothing runs until it is started on an owner, or awaited by another routine.
// Write routines as member functions that take their arguments by value: the captures of a lambda and the target of a
// reference may be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    detail::TaskState* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  // An awaited routine runs at once, and its caller goes on in the frame in which it ends.
  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle frame) : frame(frame) {}

  Handle frame;
};

struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition = nullptr;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
// Scaled game time; at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
// Tested at once, then every frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

// Handle of a started routine or a timer. Dropping it stops nothing, and an empty or finished one is silent.
class Task {
 public:
  Task() = default;

  // A routine that is stopped from within runs on to its next wait.
  void Stop();
  bool Running() const;

 private:
  friend class Scheduler;
  explicit Task(std::weak_ptr<detail::TaskState> state) : state(std::move(state)) {}

  std::weak_ptr<detail::TaskState> state;
};

}  // namespace engine
