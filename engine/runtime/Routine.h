#pragma once
// Routines are C++20 coroutines that wait and resume on the frame:
//   engine::Routine Fade() { co_await engine::NextFrame{}; co_await engine::Seconds{1}; co_await Other(); }
// Started with Behaviour::StartCoroutine; they end, without resuming, when their object is deactivated or their
// component destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;                 // Seconds / RealSeconds: resume when the clock reaches it
  std::function<bool()> predicate;  // Until: resume when true
};

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  Handle handle() const { return h_; }
  Handle Release() { return std::exchange(h_, {}); }
  bool done() const { return !h_ || h_.done(); }

  // Awaiting another routine runs it inside this one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
  void await_resume() {}

  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    h_.promise().task = awaiting.promise().task;
    return await_suspend(static_cast<std::coroutine_handle<>>(awaiting));
  }

 private:
  Handle h_{};
};

// The task a running routine belongs to (set by the scheduler); awaitables record their wait on it.
struct RoutineTask {
  WaitState wait;
  std::coroutine_handle<> leaf;  // the innermost routine, resumed when the wait is over
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  RoutineTask* task = nullptr;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    task = h.promise().task;
    if (task) {
      task->wait = std::move(state);
      task->leaf = h;
    }
  }
  void await_resume() const noexcept {}
};
double ScaledClock();
double RealClock();
}  // namespace detail

struct NextFrame {
  auto operator co_await() const { return detail::WaitAwaiter{{WaitKind::NextFrame, 0, {}}}; }
};
struct EndOfFrame {
  auto operator co_await() const { return detail::WaitAwaiter{{WaitKind::EndOfFrame, 0, {}}}; }
};
struct FixedStep {
  auto operator co_await() const { return detail::WaitAwaiter{{WaitKind::FixedStep, 0, {}}}; }
};
// Game seconds: stand still while the time scale is 0.
struct Seconds {
  float seconds;
  auto operator co_await() const {
    return detail::WaitAwaiter{{WaitKind::Seconds, detail::ScaledClock() + seconds, {}}};
  }
};
// Real seconds, whatever the time scale.
struct RealSeconds {
  float seconds;
  auto operator co_await() const {
    return detail::WaitAwaiter{{WaitKind::RealSeconds, detail::RealClock() + seconds, {}}};
  }
};
// Checked once a frame, with the routines.
struct Until {
  std::function<bool()> condition;
  auto operator co_await() const { return detail::WaitAwaiter{{WaitKind::Until, 0, condition}}; }
};
struct While {
  std::function<bool()> condition;
  auto operator co_await() const {
    auto c = condition;
    return detail::WaitAwaiter{{WaitKind::Until, 0, [c] { return !c(); }}};
  }
};

}  // namespace engine
