/*
 * Keeps a list of matching colliders with their entry counts and derives `hitCount` and `target`
 * from it after a matching enter or exit. `ParkArea` polls both values.
 */
#include "missions/parking/ParkTriger.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"

void ParkTriger::Reflect(engine::TypeInfo& t) {
  t.Field("hitCount", &ParkTriger::hitCount);
  t.Field("target", &ParkTriger::target);
  t.Field("ParkObjName", &ParkTriger::ParkObjName);
}

void ParkTriger::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->name() != ParkObjName) return;
  auto it = std::find_if(inside_.begin(), inside_.end(), [other](const Entry& e) { return e.collider.Get() == other; });
  Entry entry{engine::Ref<engine::Collider>(other), 1};
  // A repeated entry moves the marker to the end with a higher count: A, B, A leaves B with 1 and
  // A with 2, so `hitCount` is 3 and `target` is A. When A then leaves, the count is 1 and the
  // target is B.
  if (it != inside_.end()) {
    entry.count = it->count + 1;
    inside_.erase(it);
  }
  inside_.push_back(entry);
  Refresh();
}

void ParkTriger::OnTriggerExit(engine::Collider* other) {
  if (!other || other->gameObject()->name() != ParkObjName) return;
  // One exit takes all of that marker's entries with it.
  std::erase_if(inside_, [other](const Entry& e) { return e.collider.Get() == other; });
  Refresh();
}

void ParkTriger::Clear() {
  inside_.clear();
  hitCount = 0;
  target = {};
}

void ParkTriger::Refresh() {
  // A marker destroyed while inside counts no more.
  std::erase_if(inside_, [](const Entry& e) { return !e.collider; });
  hitCount = 0;
  for (const Entry& e : inside_) hitCount += e.count;
  // Dead references were removed above, so the last entry's collider can be dereferenced here.
  target = inside_.empty() ? engine::Ref<engine::Transform>()
                           : engine::Ref<engine::Transform>(inside_.back().collider->transform());
}
