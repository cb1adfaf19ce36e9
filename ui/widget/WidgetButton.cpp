/*
 * Turns a click into a push or a pop on the widget stack once a delay has passed. The choice
 * between the two is made when the delay ends, from the stack as it is then. Apart from clicks,
 * the marker item is refreshed in each Update, so it also follows changes to the stack made
 * elsewhere.
 */
#include "ui/widget/WidgetButton.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/widget/WidgetManager.h"

void WidgetButton::Reflect(engine::TypeInfo& t) {
  t.Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
      .Field("actionDelayTime", &WidgetButton::actionDelayTime)
      .Field("button", &WidgetButton::button)
      .Field("widgetStateItem", &WidgetButton::widgetStateItem)
      .Field("widgetData", &WidgetButton::widgetData);
  t.Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
      .Method("OnButtonClick", &WidgetButton::OnButtonClick)
      .Method("OnPopClick", &WidgetButton::OnPopClick)
      .Method("OnPushClick", &WidgetButton::OnPushClick)
      .Method("Reset", &WidgetButton::Reset);
}

void WidgetButton::Start() {
  if (button) listener_ = button->onClick.AddListener([this] { OnButtonClickWithDelay(); });
}

void WidgetButton::OnDestroy() {
  if (button && listener_) button->onClick.RemoveListener(listener_);
}

void WidgetButton::Update() {
  if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

bool WidgetButton::CheckTopWidget(WidgetName id) {
  WidgetManager* m = WidgetManager::Instance();
  return m && m->CheckTopWidget(id);
}

void WidgetButton::OnButtonClickWithDelay() {
  // The button may be destroyed during the delay, so the call holds a Ref and tests it instead of
  // using this.
  engine::Ref<WidgetButton> self(this);
  engine::Tween::DelayedCall(
      actionDelayTime,
      [self] {
        if (self) self->OnButtonClick();
      },
      true)
      ->SetTarget(this);
}

void WidgetButton::OnButtonClick() {
  // With the default delay of 0.3 s, a widget that was on top at the click but closed 0.1 s later
  // is pushed again, not popped.
  if (togglePushAndPopClick && CheckTopWidget(widgetData.id))
    OnPopClick();
  else
    OnPushClick();
}

void WidgetButton::OnPopClick() {
  WidgetManager* m = WidgetManager::Instance();
  // Pops whatever is on top. When the id matched a tab inside a composite, the whole composite
  // closes.
  if (m && m->nowStackSize() > 0) m->Pop(true);
}

void WidgetButton::OnPushClick() { widgetData.Push(); }

void WidgetButton::Reset() { button = GetComponent<engine::Button>(); }
