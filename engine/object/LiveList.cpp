/*
 * Keeps live behaviours in lists sorted by instance id, one list per kind and host. Entries shift
 * only between walks: during one, a leaver turns into a null hole and a newcomer waits in
 * joining_, and Settle applies both afterwards. LiveLists::Of makes a list on first request and
 * seeds it from the loaded scenes; from then on Joined and Left update it, masking a type's kind
 * bits with made_ so that they touch only lists that exist.
 */
#include "engine/object/LiveList.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Scene.h"

namespace engine {

// ---- one list ---------------------------------------------------------------------------------------------------
std::vector<LiveList::Entry>::iterator LiveList::Find(uint32_t id) {
  // Gives the first entry whose id is not below the key, which is also where a new entry belongs;
  // callers compare the id to tell the two apart.
  return std::lower_bound(entries_.begin(), entries_.end(), id,
                          [](const Entry& e, uint32_t key) { return e.id < key; });
}

void LiveList::Add(Behaviour* b) {
  if (!b) return;
  const uint32_t id = b->GetInstanceID();
  auto it = Find(id);
  if (it != entries_.end() && it->id == id) {
    // Back where it stood (a hole keeps its place until the next settle), even during a walk.
    if (!it->member) {
      it->member = b;
      --holes_;
    }
    return;
  }
  // Inserting now would shift or reallocate entries_ under the walk's index.
  if (walking_) {
    if (std::none_of(joining_.begin(), joining_.end(), [&](const Entry& e) { return e.id == id; }))
      joining_.push_back({id, b});
    return;
  }
  entries_.insert(it, Entry{id, b});
}

// Leaves a hole rather than erasing, and settles outside walks once holes pass both 32 and half
// the list: 60 entries settle at the 33rd hole, 100 entries at the 51st.
void LiveList::Remove(Behaviour* b) {
  if (!b) return;
  const uint32_t id = b->GetInstanceID();
  auto it = Find(id);
  if (it != entries_.end() && it->id == id) {
    if (it->member) {
      it->member = nullptr;
      ++holes_;
    }
  } else {
    // It joined and left within the same walk, so it has no entry to turn into a hole.
    std::erase_if(joining_, [&](const Entry& e) { return e.id == id; });
  }
  // Many going at once (a scene unloading) are dropped together, not one by one.
  if (!walking_ && holes_ > 32 && holes_ * 2 > entries_.size()) Settle();
}

void LiveList::Seed(const std::vector<Behaviour*>& members) {
  entries_.clear();
  for (Behaviour* b : members) entries_.push_back({b->GetInstanceID(), b});
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
  holes_ = 0;
}

void LiveList::Settle() {
  if (holes_) {
    std::erase_if(entries_, [](const Entry& e) { return !e.member; });
    holes_ = 0;
  }
  if (!joining_.empty()) {
    std::sort(joining_.begin(), joining_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // An offset, because the insert may reallocate and invalidate iterators. With entries 2, 5, 9
    // and joiners 3, 7 the list becomes 2, 5, 9, 3, 7, and the merge from offset 3 yields 2, 3, 5,
    // 7, 9.
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.insert(entries_.end(), joining_.begin(), joining_.end());
    joining_.clear();
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(),
                       [](const Entry& a, const Entry& b) { return a.id < b.id; });
  }
}

// ---- the lists of a host ----------------------------------------------------------------------------------------
namespace {
std::vector<LiveLists::Match>& KindTable() {
  static std::vector<LiveLists::Match> kinds;
  return kinds;
}

struct HostLists {
  ObjectHost* host;
  // Held by pointer so that references given out by For survive growth of the host vector; they
  // end at Forget.
  std::unique_ptr<LiveLists> lists;
};
// One or two hosts at a time (a test may run a runtime inside another).
std::vector<HostLists>& Hosts() {
  static std::vector<HostLists> hosts;
  return hosts;
}
}  // namespace

LiveLists& LiveLists::For(ObjectHost& host) {
  auto& hosts = Hosts();
  for (auto& h : hosts)
    if (h.host == &host) return *h.lists;
  hosts.push_back({&host, std::make_unique<LiveLists>(host)});
  return *hosts.back().lists;
}

void LiveLists::Forget(ObjectHost& host) {
  std::erase_if(Hosts(), [&](const HostLists& h) { return h.host == &host; });
}

int LiveLists::Kind(Match match) {
  auto& kinds = KindTable();
  auto it = std::find(kinds.begin(), kinds.end(), match);
  if (it != kinds.end()) return static_cast<int>(it - kinds.begin());
  // A kind is its index in the table and also a bit in a uint32_t mask, so the limit cannot exceed
  // 32.
  if (kinds.size() == kMaxKinds) {
    Log::Error("Too many kinds of live behaviour lists (" + std::to_string(kMaxKinds) + ")");
    std::abort();
  }
  kinds.push_back(match);
  return static_cast<int>(kinds.size() - 1);
}

uint32_t LiveLists::KindsOf(const TypeInfo& type) {
  const auto& kinds = KindTable();
  const int known = static_cast<int>(kinds.size());
  Kinds& k = kindsOf_[&type];
  // Bits worked out before a kind was added lack that kind, so a type cached with 3 kinds known is
  // tested again once a fourth exists.
  if (k.known != known || known == 0) {
    k.bits = 0;
    for (int i = 0; i < known; ++i)
      if (kinds[static_cast<size_t>(i)](type)) k.bits |= 1u << i;
    k.known = known;
  }
  return k.bits;
}

LiveList& LiveLists::Of(int kind) {
  if (kind < 0 || kind >= static_cast<int>(KindTable().size())) {
    Log::Error("No live behaviour list of kind " + std::to_string(kind));
    std::abort();
  }
  auto& list = lists_[static_cast<size_t>(kind)];
  if (list) return *list;
  // The slot is filled before its bit is set, since Joined and Left dereference the slot of each
  // bit in made_.
  list = std::make_unique<LiveList>();
  made_ |= 1u << kind;
  // Those already live: from here on the callbacks keep the list.
  const Match match = KindTable()[static_cast<size_t>(kind)];
  std::vector<Behaviour*> live;
  host_.ForEachLoadedScene([&](Scene& s) {
    s.ForEachObject(
        [&](GameObject* g) {
          for (auto& c : g->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && match(b->ExactType()))
              live.push_back(b);
        },
        false);
  });
  list->Seed(live);
  return *list;
}

void LiveLists::Joined(Behaviour* b) {
  if (!made_) return;
  // Each round handles the lowest set bit and then clears it: 0b1010 visits kinds 1 and 3.
  for (uint32_t bits = KindsOf(b->ExactType()) & made_; bits; bits &= bits - 1)
    lists_[static_cast<size_t>(std::countr_zero(bits))]->Add(b);
}

void LiveLists::Left(Behaviour* b) {
  // A list not made yet needs no record of this, because its seeding takes only behaviours live at
  // that time.
  if (!made_) return;
  for (uint32_t bits = KindsOf(b->ExactType()) & made_; bits; bits &= bits - 1)
    lists_[static_cast<size_t>(std::countr_zero(bits))]->Remove(b);
}

}  // namespace engine
