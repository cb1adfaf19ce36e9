#pragma once
// The map selection: a button per map record, the chosen map's description, and the way on to the garage.
#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "menus/modes/SceneButton.h"
#include "ui/controls/LevelListMaker.h"

class SceneSelect : public engine::Behaviour {
  ENGINE_TYPE(SceneSelect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<LevelListMaker> sceneCreator;
  engine::Ref<SceneButton> nowButton;
  engine::Ref<engine::Text> info;

  void Start() override;
  void FreashInfo(const NotificationCenter::Notification& note);
  void Sake();
  void OnBack();
  void OnNext();
};
