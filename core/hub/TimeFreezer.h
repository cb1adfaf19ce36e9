#pragma once
// Put on an overlay object: holds a freeze lock of the time manager while enabled, under its conditions.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class TimeFreezer : public engine::Behaviour {
  ENGINE_TYPE(TimeFreezer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void OnEnable() override;
  void OnDisable() override;

  // This component's own object, whatever the conditions.
  void FreezeTime();
  void UnFreezeTime();
  static void FreezeTime(engine::GameObject* item);
  static void UnFreezeTime(engine::GameObject* item);

  // Whether the active scene's name contains one of the keywords, ignoring case.
  bool CheckSceneKeywords() const;

  bool alwaysFreeze = false;
  bool alwaysUnFreeze = false;
  std::vector<std::string> freezeTimeSceneKeywords;
};
