/*
 * From Start until it is passed, a ring with useArrow set is listed among the level rule's main
 * targets. The first contact by a vehicle tagged Player runs the whole pick-up in one go, from the
 * message to the ring's removal.
 */
#include "missions/checkpoint/Ring.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sound/AudioManager.h"
#include "missions/rule/CarParkGameRule.h"

void Ring::Reflect(engine::TypeInfo& t) {
  t.Field("eatEffect", &Ring::eatEffect);
  t.Field("eatSound", &Ring::eatSound);
  t.Field("EnterSendMassage", &Ring::EnterSendMassage);
  t.Field("useRotate", &Ring::useRotate);
  t.Field("useArrow", &Ring::useArrow);
  t.Method("SendEnterMessage", &Ring::SendEnterMessage);
}

namespace {
std::vector<engine::Ref<engine::Transform>>* GuideTargets() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  return rule ? rule->MainTargets() : nullptr;
}
}  // namespace

void Ring::Start() {
  if (useArrow)
    if (auto* targets = GuideTargets()) targets->emplace_back(transform());
}

void Ring::GetTarget(engine::Spline* road, float tf) {
  if (!road) return;
  // Takes the first point in road order that reaches `tf`: with points at 0, 0.4 and 0.8, a `tf`
  // of 0.5 picks 0.8. Past the last point, `target` keeps its old value.
  for (const auto& p : road->ControlPoints())
    if (p && p->TF() >= tf) {
      target = p;
      return;
    }
}

void Ring::SendEnterMessage() { gameObject()->SendMessageUpwards(EnterSendMassage, engine::Value(playerObj.Get())); }

void Ring::OnTriggerEnter(engine::Collider* other) {
  if (!other || !doOnce) return;
  // The tag is read at the top of the hierarchy, so a collider on a child part of the vehicle
  // counts too.
  engine::GameObject* root = other->transform()->root()->gameObject();
  if (root->tag() != "Player") return;
  // Cleared before anything else happens, so a second collider of the same vehicle cannot count
  // the ring again.
  doOnce = false;
  if (eatEffect) engine::Instantiate(eatEffect, transform()->position(), transform()->rotation());
  // Must be set before SendEnterMessage, which passes it on as the argument.
  playerObj = engine::Ref<engine::GameObject>(root);
  SendEnterMessage();
  engine::AudioManager::PlaySound(eatSound);
  if (useArrow)
    if (auto* targets = GuideTargets())
      std::erase_if(*targets, [this](const engine::Ref<engine::Transform>& t) { return t.Get() == transform(); });
  // The mini-map marker belongs to the HUD above the level rules: reached by name.
  gameObject()->SendMessage("RemoveMapPoint", {}, engine::SendMessageOptions::DontRequireReceiver);
  engine::Destroy(gameObject());
}
