/*
 * Keeps a process-wide list of enabled tweens, which the static calls search by name. Enabling
 * adds a tween and disabling removes it; Show and Hide then set its state and switch the target
 * object.
 */
#include "ui/UITween.h"

#include <algorithm>

void UITween::Reflect(engine::TypeInfo& t) {
  t.Field("tweenName", &UITween::tweenName);
  t.Field("target", &UITween::target);
  t.Field("hideInactive", &UITween::hideInactive);
  t.Field("isShow", &UITween::isShow);
  t.Method("Show", &UITween::Show);
  t.Method("Hide", &UITween::Hide);
}

std::vector<engine::Ref<UITween>>& UITween::Enabled() {
  static std::vector<engine::Ref<UITween>> list;
  return list;
}

void UITween::OnEnable() { Enabled().emplace_back(this); }

void UITween::OnDisable() {
  // References whose tween is gone are dropped along the way.
  std::erase_if(Enabled(), [this](const engine::Ref<UITween>& r) { return !r || r.Get() == this; });
}

// Returns a separate list because Show and Hide can switch objects on or off, which runs OnEnable
// and OnDisable and would change the registry in the middle of a loop. An empty name finds
// nothing, so unnamed tweens can't be reached this way.
std::vector<UITween*> UITween::Named(std::string_view tweenId) {
  std::vector<UITween*> out;
  if (tweenId.empty()) return out;
  // Must come before the loop below, which dereferences every entry.
  std::erase_if(Enabled(), [](const engine::Ref<UITween>& r) { return !r; });
  for (auto& r : Enabled())
    if (r->tweenName == tweenId && r->isActiveAndEnabled()) out.push_back(r.Get());
  return out;
}

void UITween::ShowTween(std::string_view tweenId, bool ingorePreState) {
  for (UITween* t : Named(tweenId))
    if (ingorePreState || !t->isShow) t->Show();
}

void UITween::HideTween(std::string_view tweenId, bool ingorePreState) {
  for (UITween* t : Named(tweenId))
    if (ingorePreState || t->isShow) t->Hide();
}

void UITween::Show() {
  isShow = true;
  if (engine::GameObject* g = target.Get()) g->SetActive(true);
}

void UITween::Hide() {
  isShow = false;
  if (engine::GameObject* g = target.Get(); g && hideInactive) g->SetActive(false);
}
