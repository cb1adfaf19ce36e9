#include "engine/runtime/Routine.h"

#include "engine/runtime/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.task) {
      p.task->leaf = p.continuation;
      p.task->wait = {};
    }
    return p.continuation;
  }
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
