#pragma once
// A button that opens its widget, or closes the top widget again when its own widget is on top; the action runs a
// moment after the click, in real time.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/WidgetData.h"

class WidgetButton : public engine::Behaviour {
  ENGINE_TYPE(WidgetButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool togglePushAndPopClick = true;
  float actionDelayTime = 0.3f;
  engine::Ref<engine::Button> button;
  engine::Ref<ThreeStateButton> widgetStateItem;
  WidgetPushData widgetData{WidgetName::DailyPanel, true, false, false, false, true};

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static bool CheckTopWidget(WidgetName id);
  void OnButtonClickWithDelay();
  void OnButtonClick();
  void OnPopClick();
  void OnPushClick();
  // Authoring reset: the button of this object.
  void Reset();

 private:
  int listener_ = 0;
};
