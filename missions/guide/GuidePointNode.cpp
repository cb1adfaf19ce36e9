/*
 * Runs one drive-through point: starting it shows the view and lists its transform as a target,
 * and a "ParkCube" entering it completes it, which hides and unlists it again. isOther chooses the
 * list both times, so it must not change in between.
 */
#include "missions/guide/GuidePointNode.h"

#include <algorithm>

#include "core/hub/NotificationCenter.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sound/AudioManager.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void GuidePointNode::Reflect(engine::TypeInfo& t) {
  t.Field("view", &GuidePointNode::view);
  t.Field("eatSoundEffect", &GuidePointNode::eatSoundEffect);
  t.Field("isOther", &GuidePointNode::isOther);
  t.Field("guidePointRewardMessage", &GuidePointNode::guidePointRewardMessage);
  t.Method("FreashColor", &GuidePointNode::FreashColor);
}

namespace {
InGameMission* Mission() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  return rule ? rule->ingameMission.Get() : nullptr;
}
}  // namespace

void GuidePointNode::FreashColor() {
  if (!isOther || !view) return;
  // The mini-map marker belongs to the menus, above the level rules: its colour is set by field name.
  if (engine::Component* point = view->GetComponent("MiniMapPoint")) {
    // FindField fills in the type that declares the field, and Adjust needs it to get the right
    // base address. The type name check prevents writing a colour over a field of another type.
    const engine::TypeInfo* owner = nullptr;
    if (const engine::FieldInfo* field = point->GetType().FindField("uiColor", owner); field && field->TypeName() == "Color")
      *static_cast<engine::Color*>(field->address(owner->Adjust(point))) = engine::Color::Red();
  }
  if (auto* renderer = view->GetComponentInChildren<engine::MeshRenderer>(true))
    if (auto material = renderer->material()) material->SetColor("_Color", engine::Color::Red());
}

void GuidePointNode::MissionInit() {
  MissionNode::MissionInit();
  if (view) view->SetActive(false);
}

void GuidePointNode::MissionStart() {
  MissionNode::MissionStart();
  if (view) view->SetActive(true);
  if (auto* mission = Mission()) (isOther ? mission->othertarget : mission->mainTarget).emplace_back(transform());
}

void GuidePointNode::OnTriggerEnter(engine::Collider* other) {
  // isActive is false before the start and after completion, so contacts at those times are
  // ignored.
  if (isActive && other && other->gameObject()->name() == "ParkCube") MissionComplete();
}

void GuidePointNode::MissionComplete() {
  if (view) view->SetActive(false);
  // This call may already start the next point, which appends itself to the same list; the own
  // entry is therefore looked up by transform, not taken from the end.
  MissionNode::MissionComplete();
  if (auto* mission = Mission()) {
    auto& list = isOther ? mission->othertarget : mission->mainTarget;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& t) { return t.Get() == transform(); });
    if (it != list.end()) list.erase(it);
  }
  if (!guidePointRewardMessage.empty())
    NotificationCenter::DefaultCenter()->PostNotification(this, guidePointRewardMessage);
  if (!eatSoundEffect.empty()) engine::AudioManager::PlaySound(eatSoundEffect, 1);
}
