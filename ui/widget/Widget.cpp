/*
 * Opens and closes one panel together with its own tween and its child tweens. Show activates the
 * object before it starts the tweens, while an animated Hide with an own tween leaves the object
 * active until that tween ends. The open flag changes at once in both, so it can be false while
 * the panel is still sliding out.
 */
#include "ui/widget/Widget.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void Widget::Reflect(engine::TypeInfo& t) {
  t.Field("m_id", &Widget::m_id)
      .Field("m_isPool", &Widget::m_isPool)
      .Field("m_isDialog", &Widget::m_isDialog)
      .Field("m_tween", &Widget::m_tween)
      .Field("uiTweenList", &Widget::uiTweenList)
      .Field("OnShow", &Widget::OnShow)
      .Field("OnHide", &Widget::OnHide);
  t.Method("SetShow", &Widget::SetShow).Method("SetHide", &Widget::SetHide);
}

void Widget::OnCreate() {
  // A tween on this object wins over an authored m_tween, which stays when there is none.
  if (auto* tween = GetComponent<UITween>()) m_tween = tween;
}

UITween* Widget::UITweens() {
  if (!m_tween) m_tween = GetComponent<UITween>();
  return m_tween.Get();
}

engine::CanvasGroup* Widget::CanvasGroup() {
  if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!m_canvasGroup) engine::Log::Info("<color=red>Attach CanvasGroup with Widget GameObject:</color>", name());
  return m_canvasGroup.Get();
}

void Widget::Show(bool IsPlayTween) {
  OnShow.Invoke();
  gameObject()->SetActive(true);
  UITween* own = UITweens();
  if (IsPlayTween) {
    if (own) own->Show();
    for (const auto& t : uiTweenList)
      if (t) t->Show();
  } else {
    // Without animation the tweens jump straight to their shown state.
    if (own) own->SetTarget();
    for (const auto& t : uiTweenList)
      if (t) t->SetTarget();
  }
  m_isActive = true;
  // Lifts the lock that WidgetManager::Push puts on a covered widget when lastInteractive is
  // false.
  if (auto* group = CanvasGroup()) group->interactable = true;
}

void Widget::Hide(bool IsPlayTween) {
  OnHide.Invoke();
  UITween* own = UITweens();
  if (IsPlayTween) {
    if (own) {
      engine::Ref<Widget> self(this);
      // The tween drops a pending action when it is shown or jumped, so a widget shown again stays open.
      own->Hide();
      // WidgetManager::Close assigns to this same slot after Hide, so a widget that is to be
      // destroyed gets that action in place of this one.
      own->OverCallBack = [self] {
        if (self) self->gameObject()->SetActive(false);
      };
    }
    for (const auto& t : uiTweenList)
      if (t) t->Hide();
  } else {
    if (own) own->SetHide();
    for (const auto& t : uiTweenList)
      if (t) t->SetHide();
    gameObject()->SetActive(false);
  }
  m_isActive = false;
}

void Widget::DestroyWidget() { engine::Destroy(gameObject()); }
