/*
 * Polls the toggle on the same object every frame and passes its state to the object of `on` and
 * the opposite state to that of `off`.
 */
#include "ui/controls/ONOFF.h"

#include "engine/object/GameObject.h"
#include "ui/widget/UpperLinks.h"

void ONOFF::Reflect(engine::TypeInfo& t) {
  t.Field("on", &ONOFF::on).Field("off", &ONOFF::off);
  t.Method("SetState", &ONOFF::SetState);
}

void ONOFF::Start() {
  toggle = GetComponent<engine::Toggle>();
  if (toggle) SetState(toggle->isOn());
}

void ONOFF::Update() {
  if (toggle) SetState(toggle->isOn());
}

void ONOFF::SetState(bool flag) {
  if (on) ToggleOjectActive(on->gameObject(), flag);
  if (off) ToggleOjectActive(off->gameObject(), !flag);
}
