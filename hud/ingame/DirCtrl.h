#pragma once
// The drive/reverse switch of the on-screen pedal: reverse turns the pedal's axis multiplier to -1 and shows the
// reverse button; forward (also at the first frame) turns it back to 1.
#include "engine/axes/AxisButton.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/controls/TwoStateButton.h"

class DirCtrl : public engine::Behaviour {
  ENGINE_TYPE(DirCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::AxisButton> button;
  engine::Ref<TwoStateButton> dButton;
  engine::Ref<TwoStateButton> rButton;

  void Start() override { OnUp(); }
  void OnUp();
  void OnDown();
};
