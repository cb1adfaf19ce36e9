#pragma once
// The live behaviours of one kind (enabled, on an object active in the hierarchy, enable callback run), in creation
// order, kept as they come and go, so a pass that runs every frame (cameras, lights, renderers, the overlay) reads
// a list instead of walking every scene and testing each component's type.
//
// A walk never moves its list: a behaviour that leaves during it turns null where it stands (and is skipped), one
// that joins waits until the outermost walk is over. So a callback may enable, disable, add or destroy anything,
// and a walk never reads freed memory.
//
// Each host (runtime) has its `LiveLists`, dropped with it. A kind is a test on the exact type (`LiveLists::Kind`);
// its list is made on first use, filled once from the loaded scenes, and kept from then on by the enable and
// disable callbacks.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

class ObjectHost;
class TypeInfo;

class LiveList {
 public:
  // Idempotent: a behaviour already listed (or waiting to join) is not listed twice, one not listed is ignored.
  void Add(Behaviour* b);
  void Remove(Behaviour* b);

  // Calls fn(T*) for every member, in creation order, whose object is still active in the hierarchy.
  template <class T = Behaviour, class F>
  void ForEach(F&& fn) {
    Walk walk(*this);
    // Entries past the end at the start are joiners of an outer walk's time: they wait too.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
      Behaviour* b = entries_[i].member;
      if (b && b->gameObject()->activeInHierarchy()) fn(static_cast<T*>(b));
    }
  }
  // The members now, as ForEach would visit them.
  template <class T = Behaviour>
  std::vector<T*> Members() {
    std::vector<T*> out;
    out.reserve(entries_.size());
    ForEach<T>([&](T* t) { out.push_back(t); });
    return out;
  }
  // Members and those waiting to join.
  size_t size() const { return entries_.size() - holes_ + joining_.size(); }

 private:
  struct Entry {
    uint32_t id;        // creation order
    Behaviour* member;  // null: left (a hole, dropped at the next settle)
  };
  struct Walk {
    explicit Walk(LiveList& l) : list(l) { ++list.walking_; }
    ~Walk() {
      if (--list.walking_ == 0) list.Settle();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    LiveList& list;
  };
  friend class LiveLists;
  // Drops the holes and lets the joiners in; only between walks.
  void Settle();
  // A new list's first members, in any order.
  void Seed(const std::vector<Behaviour*>& members);
  std::vector<Entry>::iterator Find(uint32_t id);

  std::vector<Entry> entries_;  // sorted by id
  std::vector<Entry> joining_;  // joined during a walk, unsorted
  size_t holes_ = 0;
  int walking_ = 0;
};

class LiveLists {
 public:
  static constexpr int kMaxKinds = 32;
  using Match = bool (*)(const TypeInfo& exactType);
  // A kind of behaviour, for the life of the process: the same test gives the same kind.
  static int Kind(Match match);

  // The lists of a host, made on first use; `Forget` drops them when the host goes.
  static LiveLists& For(ObjectHost& host);
  static void Forget(ObjectHost& host);

  explicit LiveLists(ObjectHost& host) : host_(host) {}
  LiveLists(const LiveLists&) = delete;
  LiveLists& operator=(const LiveLists&) = delete;

  // The list of a kind, made (and filled from the loaded scenes) on first use.
  LiveList& Of(int kind);
  template <class T, class F>
  void ForEach(int kind, F&& fn) {
    Of(kind).ForEach<T>(std::forward<F>(fn));
  }

  // From the enable and disable callbacks.
  void Joined(Behaviour* b);
  void Left(Behaviour* b);

 private:
  uint32_t KindsOf(const TypeInfo& type);

  ObjectHost& host_;
  std::array<std::unique_ptr<LiveList>, kMaxKinds> lists_;
  uint32_t made_ = 0;  // bits of the kinds whose list exists
  struct Kinds {
    uint32_t bits;
    int known;  // how many kinds existed when the bits were worked out
  };
  std::unordered_map<const TypeInfo*, Kinds> kindsOf_;
};

}  // namespace engine
