/*
 * Runs routines and timers as tasks that are resumed when their wait is over. Launch lists a task
 * and runs its first step; each awaited Wait then stores in the TaskState what to resume and when,
 * and RunDue resumes what is due. Stopping only sets a flag, and DropEnded later releases the
 * tasks that no longer run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine {

struct detail::TaskState {
  explicit TaskState(Routine routine) : routine(std::move(routine)) {}

  bool Running() const {
    if (ended || !owner.Alive()) return false;
    // The activation number must match too, so an object that is active again under another number
    // does not revive the routine.
    return !boundToActivity || (object && object->IsActive() && object->Activations() == activation);
  }

  bool Due(const Time& time) const {
    // Sixty steps of a sixtieth add up to a hair less than a second.
    constexpr double kSlack = 1e-5;
    if (wait.kind == Wait::Kind::EndOfFrame) return true;
    // A wait other than EndOfFrame never ends in the frame it began in, so even Seconds(0) lasts
    // until the next one.
    if (time.frame == waitingSince) return false;
    if (wait.kind == Wait::Kind::GameTime) return time.now + kSlack >= dueAt;
    if (wait.kind == Wait::Kind::RealTime) return time.unscaled + kSlack >= dueAt;
    return wait.kind == Wait::Kind::NextFrame || wait.condition();
  }

  Routine routine;
  // The coroutine that is suspended at the wait. It differs from the routine's own frame while
  // that awaits another routine.
  std::coroutine_handle<> next;
  Wait wait;
  double dueAt = 0;
  int waitingSince = 0;

  Lifetime owner;
  Ref<Object> object;
  int activation = 0;
  bool boundToActivity = false;
  bool runsWhileHeld = false;
  bool isTimer = false;
  bool resuming = false;
  bool ended = false;
};

namespace {

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallRepeatedly(float firstDelay, float period, std::function<void()> call) {
  const Time& time = State<Time>();
  // Counting from the last due time keeps late frames from adding up. After a long stall the
  // missed calls are dropped: with period 1, due 5 and now 8.2, the next is due at 8.2 instead of
  // 6.
  for (double due = time.now + firstDelay;; due = std::max(due + period, time.now)) {
    co_await Seconds(due - time.now);
    Guarded(call);
  }
}

}  // namespace

void Wait::await_suspend(Routine::Handle routine) {
  const Time& time = State<Time>();
  detail::TaskState& task = *routine.promise().task;
  task.next = routine;
  task.waitingSince = time.frame;
  task.dueAt = seconds + (kind == Kind::RealTime ? time.unscaled : time.now);
  task.wait = std::move(*this);
}

void Task::Stop() {
  if (const auto task = state.lock()) task->ended = true;
}

bool Task::Running() const {
  const auto task = state.lock();
  return task && task->Running();
}

Scheduler& Scheduler::Instance() { return State<Scheduler>(); }

Task Scheduler::Start(const Tracked& owner, Routine routine, Object* whileActive) {
  return Launch(owner, std::move(routine), whileActive, false);
}

Task Scheduler::After(const Tracked& owner, float seconds, std::function<void()> call) {
  return Launch(owner, CallLater(seconds, std::move(call)), nullptr, true);
}

Task Scheduler::Every(const Tracked& owner, float firstDelay, float period, std::function<void()> call) {
  return Launch(owner, CallRepeatedly(firstDelay, period, std::move(call)), nullptr, true);
}

Task Scheduler::Launch(const Tracked& owner, Routine routine, Object* whileActive, bool isTimer) {
  const auto task = std::make_shared<detail::TaskState>(std::move(routine));
  const auto* component = dynamic_cast<const Component*>(&owner);
  // A raw pointer is enough, since the shared state stays where it is when the list of tasks
  // grows.
  task->routine.frame.promise().task = task.get();
  task->next = task->routine.frame;
  task->owner = owner.Life();
  task->object = whileActive;
  task->activation = whileActive ? whileActive->Activations() : 0;
  task->boundToActivity = whileActive != nullptr;
  task->runsWhileHeld = component && component->RunsWhileHeld();
  task->isTimer = isTimer;
  // With a dead owner or an inactive object, not even the first step runs.
  if (!task->Running()) return {};
  // Listed before its first step, so that StopAll reaches it even from within that step.
  tasks.push_back(task);
  Resume(*task);
  return Task(task);
}

void Scheduler::StopAll(const Tracked& owner, bool timers) {
  for (const auto& task : tasks) {
    if (task->owner == owner.Life() && task->isTimer == timers) task->ended = true;
  }
}

void Scheduler::Resume(detail::TaskState& task) {
  task.resuming = true;
  task.next.resume();
  task.resuming = false;
  if (!task.routine.frame.done()) return;
  task.ended = true;
  // Rethrows what escaped the outermost routine. A failure in an awaited routine surfaces earlier,
  // at its caller's co_await.
  Guarded([&] { task.routine.await_resume(); });
}

void Scheduler::RunDue(bool endOfFrame, bool held) {
  const Time& time = State<Time>();
  // The count is fixed first, so tasks started during this pass wait for a later one. An index
  // stays valid when push_back reallocates the list.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    detail::TaskState& task = *tasks[i];
    if ((task.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
    if (!task.Running() || (held && !task.runsWhileHeld)) continue;
    try {
      // Running is asked again because the condition tested by Due may have stopped the task or
      // destroyed its owner.
      if (task.Due(time) && task.Running()) Resume(task);
    } catch (...) {
      task.ended = true;
      Log::Escaped();
    }
  }
}

void Scheduler::DropEnded() {
  // The locals of a dropped routine may start others as they are destroyed, so the list is settled first.
  std::vector<std::shared_ptr<detail::TaskState>> ended;
  for (auto& task : tasks) {
    // A frame must not be destroyed while it executes, so a task in the middle of a step stays
    // listed.
    if (!task->Running() && !task->resuming) ended.push_back(std::move(task));
  }
  if (!ended.empty()) std::erase(tasks, nullptr);
}

}  // namespace engine
