#pragma once
// Code events: subscribe, unsubscribe, invoke over a snapshot of the list (a handler may unsubscribe itself or others).
#include <functional>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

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
    for (auto& e : snapshot) {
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
};

}  // namespace engine
