#pragma once
// A show/hide tween addressed by name from anywhere: static calls reach every enabled tween of that name. Showing
// activates `target` (its own object when not set) and hiding deactivates it when `hideInactive` is set.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class UITween : public engine::Behaviour {
  ENGINE_TYPE(UITween, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string tweenName;
  engine::Ref<engine::GameObject> target;
  bool hideInactive = true;
  bool isShow = false;

  // Every enabled tween named `tweenId`; those already in the state are skipped unless `ingorePreState`.
  static void ShowTween(std::string_view tweenId, bool ingorePreState);
  static void HideTween(std::string_view tweenId, bool ingorePreState);
  static std::vector<UITween*> Named(std::string_view tweenId);
  // Forgets the tweens of a runtime that went.
  static void ResetRegistry() { Enabled().clear(); }

  void Show();
  void Hide();
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<engine::Ref<UITween>>& Enabled();
};
