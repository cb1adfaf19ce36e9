#pragma once
// Code events: subscribe, unsubscribe, invoke over a snapshot of the list (a handler may unsubscribe itself or others).
// An invoke survives the event itself going away in a handler (its owner destroyed at once): the handlers left are
// skipped, as are handlers whose owner object was destroyed.
#include <functional>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy takes the handlers, not the invokes running on the original.
  Event(const Event& other) : entries_(other.entries_), lastId_(other.lastId_) {}
  Event& operator=(const Event& other) {
    entries_ = other.entries_;
    lastId_ = other.lastId_;
    return *this;
  }
  ~Event() {
    for (Invoking* i = invoking_; i; i = i->outer) i->gone = true;
  }

  // Returns an id for Unsubscribe. With an owner object, the handler is dropped once the owner is destroyed.
  int Subscribe(Handler fn) { return Add(std::move(fn), {}, false); }
  int Subscribe(Object* owner, Handler fn) { return Add(std::move(fn), Ref<Object>(owner), true); }
  void Unsubscribe(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void UnsubscribeAll(const Object* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owned && e.owner.Get() == owner; });
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
    std::vector<Entry> snapshot = entries_;
    Invoking self{this, invoking_};
    invoking_ = &self;
    for (auto& e : snapshot) {
      if (self.gone) return;  // the event was destroyed by a handler; `this` is no more
      if (e.owned && !e.owner) continue;
      // Skip handlers removed by an earlier handler of this same call.
      bool still = false;
      for (auto& cur : entries_)
        if (cur.id == e.id) {
          still = true;
          break;
        }
      if (still) e.fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  // One per invoke on the stack, so the destructor can tell each of them that the event is gone.
  struct Invoking {
    Event* event;
    Invoking* outer;
    bool gone = false;
    ~Invoking() {
      if (!gone) event->invoking_ = outer;
    }
  };
  struct Entry {
    int id;
    Handler fn;
    Ref<Object> owner;
    bool owned;
  };
  int Add(Handler fn, Ref<Object> owner, bool owned) {
    entries_.push_back(Entry{++lastId_, std::move(fn), owner, owned});
    return lastId_;
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
  Invoking* invoking_ = nullptr;
};

}  // namespace engine
