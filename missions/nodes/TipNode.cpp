/*
 * Shows a tip after a delay and stops game time while it is up. A press completes the step only
 * once readOver is set; completion hides the tip and sets the time scale back to 1.
 */
#include "missions/nodes/TipNode.h"

#include "core/hub/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

void TipNode::Reflect(engine::TypeInfo& t) {
  t.Field("delayTime", &TipNode::delayTime);
  t.Field("tip", &TipNode::tip);
  t.Field("readOver", &TipNode::readOver);
  t.Field("used", &TipNode::used);
  t.Method("ShowTip", &TipNode::ShowTip);
}

void TipNode::Awake() {
  if (tip) tip->SetActive(false);
}

void TipNode::MissionStart() {
  MissionNode::MissionStart();
  Invoke("ShowTip", delayTime);
}

void TipNode::ShowTip() {
  if (tip) {
    tip->transform()->SetParent(nullptr);
    tip->SetActive(true);
  }
  TimeManager::scale(0);
  // The final true makes the delay ignore the time scale; at scale 0 it would otherwise never end.
  // The Ref covers a node destroyed meanwhile.
  engine::Tween::DelayedCall(
      1,
      [self = engine::Ref<TipNode>(this)] {
        if (self) self->readOver = true;
      },
      true)
      ->SetTarget(this);
}

void TipNode::Update() {
  if (readOver && isActive && engine::Input::GetMouseButtonDown(0)) MissionComplete();
}

void TipNode::MissionComplete() {
  MissionNode::MissionComplete();
  if (tip) {
    tip->SetActive(false);
    tip->transform()->SetParent(transform());
  }
  used = true;
  TimeManager::scale(1);
}
