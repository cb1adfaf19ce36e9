#pragma once
// An event authored in scenes (target + method name + optional fixed argument) that code can also listen to, like a
// button's click list.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/FieldCodec.h"
#include "engine/object/Object.h"
#include "engine/object/Value.h"

namespace engine {

struct AuthoredCall {
  Ref<Object> target;  // a component, or a game object (then its components are asked, as send-message does)
  std::string method;
  Value argument;  // used when set; otherwise the event's own argument is passed
};

// Calls `method` on `target` by name; false (and an error line) when nothing answers.
bool InvokeAuthoredCall(const AuthoredCall& call, const Value& eventArgument);

template <class... Args>
class AuthoredEvent {
  static_assert(sizeof...(Args) <= 1, "authored events carry zero or one argument");

 public:
  using Listener = std::function<void(Args...)>;

  AuthoredEvent() = default;
  // A copy takes the calls and listeners, not the invokes running on the original.
  AuthoredEvent(const AuthoredEvent& other)
      : calls_(other.calls_), listeners_(other.listeners_), lastId_(other.lastId_) {}
  AuthoredEvent& operator=(const AuthoredEvent& other) {
    calls_ = other.calls_;
    listeners_ = other.listeners_;
    lastId_ = other.lastId_;
    return *this;
  }
  ~AuthoredEvent() {
    for (Invoking* i = invoking_; i; i = i->outer) i->gone = true;
  }

  int AddListener(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  // A call or listener may destroy the event's owner at once: the rest are then skipped.
  void Invoke(Args... args) {
    Value v = MakeArg(args...);
    Invoking self{this, invoking_};
    invoking_ = &self;
    auto calls = calls_;
    for (const auto& c : calls) {
      if (self.gone) return;
      InvokeAuthoredCall(c, v);
    }
    if (self.gone) return;
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      if (self.gone) return;
      l.second(args...);
    }
  }
  std::vector<AuthoredCall>& Calls() { return calls_; }
  const std::vector<AuthoredCall>& Calls() const { return calls_; }
  size_t ListenerCount() const { return listeners_.size(); }

 private:
  struct Invoking {
    AuthoredEvent* event;
    Invoking* outer;
    bool gone = false;
    ~Invoking() {
      if (!gone) event->invoking_ = outer;
    }
  };
  static Value MakeArg() { return Value(); }
  template <class A>
  static Value MakeArg(const A& a) {
    return Value(a);
  }
  std::vector<AuthoredCall> calls_;
  std::vector<std::pair<int, Listener>> listeners_;
  int lastId_ = 0;
  Invoking* invoking_ = nullptr;
};

namespace codec {
bool CallsFromJson(std::vector<AuthoredCall>& out, const nlohmann::json& j, SerializeContext& ctx, std::string& err);
void CallsToJson(const std::vector<AuthoredCall>& calls, nlohmann::json& out, SerializeContext& ctx);
}  // namespace codec

// Authored as [{"target": {"ref": 3}, "method": "OnPlay", "argument": 2}, ...]
template <class... Args>
struct FieldTraits<AuthoredEvent<Args...>> {
  static std::string TypeName() { return "AuthoredEvent"; }
  static bool FromJson(AuthoredEvent<Args...>& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    return codec::CallsFromJson(v.Calls(), j, ctx, err);
  }
  static void ToJson(const AuthoredEvent<Args...>& v, nlohmann::json& out, SerializeContext& ctx) {
    codec::CallsToJson(v.Calls(), out, ctx);
  }
};

}  // namespace engine
