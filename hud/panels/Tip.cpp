/*
 * Start sets the time scale to 0 and schedules ReadOver, and Update ignores presses until that
 * call has come.
 */
#include "hud/panels/Tip.h"

#include "core/hub/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

void Tip::Reflect(engine::TypeInfo& t) {
  t.Field("readOver", &Tip::readOver).Field("nextTip", &Tip::nextTip);
  t.Method("ReadOver", &Tip::ReadOver);
}

void Tip::Start() {
  TimeManager::scale(0);
  engine::Ref<Tip> self(this);
  // The last argument makes the delay run on real time; with the scale at 0, a scaled delay would
  // never end.
  engine::Tween::DelayedCall(
      1.0f,
      [self] {
        if (self) self->ReadOver();
      },
      true)
      ->SetTarget(this);
}

void Tip::Update() {
  if (!readOver || closed) return;
  // touchCount is tested before front(), which must not be called on an empty list.
  const bool pressed = engine::Input::GetMouseButtonDown(0) ||
                       (engine::Input::touchCount() > 0 && engine::Input::touches().front().phase ==
                                                               engine::TouchPhase::Began);
  if (!pressed) return;
  // Once: the page stays until the end of the frame.
  closed = true;
  engine::Destroy(gameObject());
  // Restored before the next page is created, so a Tip on that page can stop time again.
  TimeManager::scale(1);
  if (!nextTip.empty())
    if (auto page = engine::Resources::Load<engine::Template>(nextTip)) engine::Instantiate(page);
}
