/*
 * Filters trigger contacts and keeps the accepted colliders in triggerInList, from which the enter
 * and exit events follow. OnTriggerEnter adds to the list, while OnTriggerExit and FixedUpdate
 * take from it; whichever of them empties it calls Left, so the exit events fire once per
 * emptying.
 */
#include "tools/utilities/ColliderTriggerChecker.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"

void ColliderTriggerChecker::Reflect(engine::TypeInfo& t) {
  t.Field("colliderType", &ColliderTriggerChecker::colliderType);
  t.Field("targetLayer", &ColliderTriggerChecker::targetLayer);
  t.Field("targetTag", &ColliderTriggerChecker::targetTag);
  t.Field("useSpecialNameAsKeyWord", &ColliderTriggerChecker::useSpecialNameAsKeyWord);
  t.Field("specialName", &ColliderTriggerChecker::specialName);
  t.Field("OnlyTriggerWithFirstOne", &ColliderTriggerChecker::OnlyTriggerWithFirstOne);
  t.Field("triggerInAction", &ColliderTriggerChecker::triggerInAction);
  t.Field("triggerExitAction", &ColliderTriggerChecker::triggerExitAction);
  t.Field("triggerInColliderAction", &ColliderTriggerChecker::triggerInColliderAction);
  t.Field("triggerExitColliderAction", &ColliderTriggerChecker::triggerExitColliderAction);
}

// A collider must pass every filter that is set; an empty name, an empty tag list or a targetLayer
// below 1 switches that filter off.
bool ColliderTriggerChecker::CheckCondition(const engine::Collider* other) const {
  if (!enabled() || !other) return false;
  if (colliderType == ColliderType::OnlyTrigger && !other->isTrigger()) return false;
  if (colliderType == ColliderType::OnlyCollider && other->isTrigger()) return false;
  const engine::GameObject* go = other->gameObject();
  if (!specialName.empty()) {
    const bool match = useSpecialNameAsKeyWord ? go->name().find(specialName) != std::string::npos
                                               : go->name() == specialName;
    if (!match) return false;
  }
  // targetLayer is a bit mask, not a layer number: 10 is binary 1010 and admits layers 1 and 3.
  if (targetLayer >= 1 && !(targetLayer & (1 << go->layer()))) return false;
  if (!targetTag.empty() && std::find(targetTag.begin(), targetTag.end(), go->tag()) == targetTag.end()) return false;
  return true;
}

void ColliderTriggerChecker::OnTriggerEnter(engine::Collider* other) {
  if (OnlyTriggerWithFirstOne && !triggerInList.empty()) return;
  if (!CheckCondition(other)) return;
  // Listed before the events fire, so handlers already find the collider in triggerInList.
  triggerInList.emplace_back(other);
  InvokeAction(triggerInAction);
  InvokeAction(triggerInColliderAction, other);
}

void ColliderTriggerChecker::OnTriggerExit(engine::Collider* other) {
  if (!CheckCondition(other)) return;
  auto it = std::find_if(triggerInList.begin(), triggerInList.end(),
                         [other](const engine::Ref<engine::Collider>& c) { return c.Get() == other; });
  // A collider turned away at entry because another was already inside is not in the list, so its
  // exit fires nothing.
  if (it == triggerInList.end()) return;
  triggerInList.erase(it);
  if (triggerInList.empty()) Left(other);
}

void ColliderTriggerChecker::Left(engine::Collider* collider) {
  InvokeAction(triggerExitAction);
  InvokeAction(triggerExitColliderAction, collider);
}

void ColliderTriggerChecker::FixedUpdate() {
  if (triggerInList.empty()) return;
  engine::Collider* last = nullptr;
  const size_t before = triggerInList.size();
  // Several colliders can go in one step, yet Left runs at most once, with the last one removed.
  // That is null if this collider was destroyed, so handlers of triggerExitColliderAction must
  // allow for null.
  std::erase_if(triggerInList, [&](const engine::Ref<engine::Collider>& ref) {
    engine::Collider* c = ref.Get();
    const bool gone = !c || !c->enabled() || !c->gameObject()->activeInHierarchy();
    if (gone) last = c;
    return gone;
  });
  if (triggerInList.size() != before && triggerInList.empty()) Left(last);
}
