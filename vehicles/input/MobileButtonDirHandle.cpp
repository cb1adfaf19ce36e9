/*
 * Turns the press and release events of two buttons into a smoothed axis value. Awake attaches
 * handlers that only set flags and the last direction; Update turns those into a target and moves
 * nowValue towards it.
 */
#include "vehicles/input/MobileButtonDirHandle.h"

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "vehicles/input/EventTriggerListener.h"

void MobileButtonDirHandle::Reflect(engine::TypeInfo& t) {
  t.Field("axisName", &MobileButtonDirHandle::axisName);
  t.Field("responseSpeed", &MobileButtonDirHandle::responseSpeed);
  t.Field("addButton", &MobileButtonDirHandle::addButton);
  t.Field("subButton", &MobileButtonDirHandle::subButton);
  t.Method("OnAddDown", &MobileButtonDirHandle::OnAddDown);
  t.Method("OnAddUp", &MobileButtonDirHandle::OnAddUp);
  t.Method("OnSubDown", &MobileButtonDirHandle::OnSubDown);
  t.Method("OnSubUp", &MobileButtonDirHandle::OnSubUp);
}

void MobileButtonDirHandle::Awake() {
  engine::Ref<MobileButtonDirHandle> self(this);
  // Wraps a member function as a listener handler. It holds a Ref and checks it on each event, so
  // nothing is called when the Ref yields null.
  auto bind = [self](void (MobileButtonDirHandle::*fn)()) {
    return [self, fn](engine::GameObject*) {
      if (MobileButtonDirHandle* h = self.Get()) (h->*fn)();
    };
  };
  if (engine::Button* add = addButton.Get()) {
    auto* l = EventTriggerListener::Get(add->gameObject());
    EventTriggerListener::Add(l->onDown, bind(&MobileButtonDirHandle::OnAddDown));
    EventTriggerListener::Add(l->onUp, bind(&MobileButtonDirHandle::OnAddUp));
  }
  if (engine::Button* sub = subButton.Get()) {
    auto* l = EventTriggerListener::Get(sub->gameObject());
    EventTriggerListener::Add(l->onDown, bind(&MobileButtonDirHandle::OnSubDown));
    EventTriggerListener::Add(l->onUp, bind(&MobileButtonDirHandle::OnSubUp));
  }
}

void MobileButtonDirHandle::Update() {
  // lastDir matters only while both are held: pressing sub during add gives -1, and releasing sub
  // returns the target to +1. At the default speed of 3, going from +1 to -1 takes two thirds of a
  // second.
  float target = isAdd && isSub ? lastDir : isAdd ? 1.0f : isSub ? -1.0f : 0.0f;
  nowValue = engine::Mathf::MoveTowards(nowValue, target, responseSpeed * engine::Time::deltaTime());
  m_Axis.Write(nowValue);
}
