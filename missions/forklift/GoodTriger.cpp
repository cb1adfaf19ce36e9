/*
 * Keeps a running count of colliders on objects named "good" from enter and exit events, and
 * announces each change after the count is updated.
 */
#include "missions/forklift/GoodTriger.h"

#include "core/hub/NotificationCenter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void GoodTriger::Reflect(engine::TypeInfo& t) {
  t.Field("totleGoods", &GoodTriger::totleGoods);
  t.Field("goods", &GoodTriger::goods);
}

void GoodTriger::Start() {
  // Without a parent the goods no longer move along with the object that held them.
  for (auto& g : goods)
    if (engine::Transform* t = g.Get()) t->SetParent(nullptr, true);
}

void GoodTriger::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->name() != "good") return;
  ++totleGoods;
  NotificationCenter::DefaultCenter()->PostNotification(this, "GoodChange");
}

void GoodTriger::OnTriggerExit(engine::Collider* other) {
  if (!other || other->gameObject()->name() != "good") return;
  --totleGoods;
  NotificationCenter::DefaultCenter()->PostNotification(this, "GoodChange");
}
