#include "vehicles/limits/CraneLimitTrigger.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void CraneLimitTrigger::Reflect(engine::TypeInfo& t) { t.Field("colliderList", &CraneLimitTrigger::colliderList); }

bool CraneLimitTrigger::Counts(engine::Collider* other, bool rootTest) const {
  if (!other) return false;
  if (other->isTrigger() && other->gameObject()->name().find("Water") == std::string::npos) return false;
  return !rootTest || other->transform()->root() != transform()->root();
}

bool CraneLimitTrigger::TriggerCondition(engine::Collider* other, bool enterFlag) { return Counts(other, enterFlag); }

void CraneLimitTrigger::DealCollider(engine::Collider* other, bool addFlag) {
  if (!TriggerCondition(other, addFlag)) return;
  std::erase_if(colliderList, [](const engine::Ref<engine::Collider>& c) { return !c; });
  const auto found =
      std::find_if(colliderList.begin(), colliderList.end(), [&](const auto& c) { return c.Get() == other; });
  if (addFlag) {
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
