#pragma once
// Shows and hides the level-and-scene panel (the tween "levelsesee") and remembers whether it is shown.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class LevelAndScenePanelControl : public engine::Behaviour {
  ENGINE_TYPE(LevelAndScenePanelControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool isShow = false;
  static inline engine::Ref<LevelAndScenePanelControl> _instance;
  static LevelAndScenePanelControl* instance() { return _instance.Get(); }

  void Awake() override {
    _instance = this;
    isShow = false;
  }
  void Show();
  void Hide();
  void SetHide() { isShow = false; }
};
