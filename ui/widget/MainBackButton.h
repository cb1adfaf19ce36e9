#pragma once
// The menus' back button: restores the cached stack, closes the top widget or, with nothing left to close, leaves
// through the loading scene to `backSceneName`. Every accepted back action posts "SetAllUnchoosed"; a second click
// within `clickMinInterval` seconds of real time is ignored.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

class MainBackButton : public engine::Behaviour {
  ENGINE_TYPE(MainBackButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Button> backButton;
  float actionDelayTime = 0.3f;
  std::string backSceneName;
  float clickMinInterval = 1;
  float lastClickTime = -1;
  bool checkifNeedItem = false;
  std::vector<engine::Ref<engine::GameObject>> conflitItems;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static bool NeedBackButton(const std::string& backSceneName);
  void OnBackClickWithDelay();
  void OnBackClick();
  static bool OnBackAction(engine::Component* aSender, const std::string& backSceneName);
  void Reset();

 private:
  int listener_ = 0;
};
