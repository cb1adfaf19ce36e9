/*
 * Links awaited routines into a chain under one task, and starts routines by method name. Control
 * passes straight from parent to child and back, while the task's leaf follows the innermost
 * frame.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.task) {
      // The finished child's frame may soon be destroyed, so leaf must stop pointing at it before
      // the parent goes on.
      p.task->leaf = p.continuation;
      p.task->wait = {};
    }
    return p.continuation;
  }
  // A root has no continuation: control returns to whoever resumed the task.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
  h_.promise().continuation = awaiting;
  if (h_.promise().task) h_.promise().task->leaf = h_;
  return h_;
}

namespace detail {
double ScaledClock() { return Time::timeAsDouble(); }
double RealClock() { return Time::realtimeSinceStartupAsDouble(); }
}  // namespace detail

}  // namespace engine

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/ObjectHost.h"

namespace engine {

// Lives here rather than with Behaviour: starting by name needs the routine type.
RoutineHandle Behaviour::StartCoroutine(std::string_view method, const Value& arg) {
  Value result;
  if (!CallMethod(method, arg, &result)) {
    Log::Error("Coroutine '" + std::string(method) + "' couldn't be started!", name());
    return {};
  }
  auto routine = result.To<std::shared_ptr<Routine>>();
  if (!routine || !*routine) {
    Log::Error("Coroutine '" + std::string(method) + "' is not a routine", name());
    return {};
  }
  // Moving out of the shared pointer leaves one owner of the coroutine frame.
  ObjectHost* host = ObjectHost::Current();
  return host ? host->StartRoutine(this, std::move(**routine), method) : RoutineHandle{};
}

}  // namespace engine
