/*
 * Keeps the list of things touching one plate. Enter and exit events feed DealCollider, and
 * hitCount tests the entries again when asked, so one accepted on entering can drop out later when
 * its state changes.
 */
#include "vehicles/limits/CraneLimitTrigger.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/WheelCollider.h"

void CraneLimitTrigger::Reflect(engine::TypeInfo& t) { t.Field("colliderList", &CraneLimitTrigger::colliderList); }

bool CraneLimitTrigger::Counts(engine::Collider* other, bool rootTest) const {
  if (!other) return false;
  if (other->isTrigger() && other->gameObject()->name().find("Water") == std::string::npos) return false;
  return !rootTest || !MovesWithPlate(other);
}

bool CraneLimitTrigger::MovesWithPlate(const engine::Collider* other) const {
  engine::Transform* root = transform()->root();
  engine::Transform* at = other->transform();
  if (at->root() != root) return false;
  // Ray-cast wheels are no shapes a load could meet.
  if (dynamic_cast<const engine::WheelCollider*>(other) || at == root) return true;
  // Climbs to the direct child of the root above the plate: for root/upper/arm/plate that is
  // `upper`, so a collider on `arm` moves with the plate while one on root/cab does not.
  engine::Transform* branch = transform();
  while (branch->parent() && branch->parent() != root) branch = branch->parent();
  return at == branch || at->IsChildOf(branch);
}

// On exit the root test is off, so a thing that joined the plate's root while touching can still
// be removed.
bool CraneLimitTrigger::TriggerCondition(engine::Collider* other, bool enterFlag) { return Counts(other, enterFlag); }

void CraneLimitTrigger::DealCollider(engine::Collider* other, bool addFlag) {
  if (!TriggerCondition(other, addFlag)) return;
  std::erase_if(colliderList, [](const engine::Ref<engine::Collider>& c) { return !c; });
  const auto found =
      std::find_if(colliderList.begin(), colliderList.end(), [&](const auto& c) { return c.Get() == other; });
  if (addFlag) {
    // A collider already listed is not added again, so one exit is enough to remove it.
    if (found == colliderList.end()) colliderList.emplace_back(other);
  } else if (found != colliderList.end()) {
    colliderList.erase(found);
  }
}

int CraneLimitTrigger::hitCount() {
  for (size_t i = colliderList.size(); i-- > 0;)
    if (!Counts(colliderList[i].Get(), true)) colliderList.erase(colliderList.begin() + static_cast<long>(i));
  return static_cast<int>(colliderList.size());
}
