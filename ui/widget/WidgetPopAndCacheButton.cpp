/*
 * A click empties the widget stack into a static list, and a click while that list holds entries
 * pushes them back. Caching walks from the top panel down and turns each one into a push request;
 * restoring hands the whole list to the manager, which puts the panels back in their old order.
 */
#include "ui/widget/WidgetPopAndCacheButton.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "ui/widget/WidgetManager.h"

void WidgetPopAndCacheButton::Reflect(engine::TypeInfo& t) {
  t.Field("button", &WidgetPopAndCacheButton::button);
  t.Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick).Method("Reset", &WidgetPopAndCacheButton::Reset);
}

void WidgetPopAndCacheButton::Start() {
  if (button) listener_ = button->onClick.AddListener([this] { OnButtonClick(); });
}

void WidgetPopAndCacheButton::OnDestroy() {
  if (button && listener_) button->onClick.RemoveListener(listener_);
}

void WidgetPopAndCacheButton::Reset() { button = GetComponent<engine::Button>(); }

void WidgetPopAndCacheButton::OnButtonClick() {
  if (!cacheWidgets.empty())
    CheckPushCacheWidgets(true);
  else
    CacheWidgets();
}

void WidgetPopAndCacheButton::CacheWidgets() {
  if (!cacheWidgets.empty())
    engine::Log::Error("Already Cache widgets before, Please push it before cache widgets again");
  WidgetManager* m = WidgetManager::Instance();
  if (!m) return;
  m->ClearNullItems();
  while (m->nowStackSize() > 0) {
    Widget* top = m->GetTopWidget();
    Widget* below = m->GetWidget(1);
    engine::CanvasGroup* belowGroup = below ? below->CanvasGroup() : nullptr;
    // The interactable flag belongs to the panel below and is read before the pop, while that
    // panel is still covered.
    WidgetPushData request(top->m_id, false, true, belowGroup && belowGroup->interactable,
                           top->transform()->GetSiblingIndex() == 0, true);
    // Inserting at the front reverses the walk: a stack of A over B over C is stored as C, B, A.
    cacheWidgets.insert(cacheWidgets.begin(), request);
    const int before = m->nowStackSize();
    m->Pop(false);
    if (m->nowStackSize() >= before) break;  // a pop that takes nothing off would never end
  }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
  WidgetManager* m = WidgetManager::Instance();
  // Taken before the push, which changes both the cache and the stack. A missing manager counts as
  // an empty stack.
  const bool result = !cacheWidgets.empty() && (!m || m->nowStackSize() == 0);
  if (pushCache) PushCacheWidgets();
  return result;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
  const std::vector<WidgetPushData> cached = std::move(cacheWidgets);
  cacheWidgets.clear();
  if (WidgetManager* m = WidgetManager::Instance()) m->PushWidgets(cached);
}
