#pragma once
// Opens and closes the settings panel on the widget stack without the top bar.
#include "engine/object/Component.h"

class SettingBtn : public engine::Behaviour {
  ENGINE_TYPE(SettingBtn, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isclose = true;

  void goSetting();
  void closeSetting() {}
};
