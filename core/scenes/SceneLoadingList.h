#pragma once
// The scene names the debug scene switcher offers (authored).
#include <string>
#include <vector>

#include "engine/object/Component.h"

class SceneLoadingList : public engine::Behaviour {
  ENGINE_TYPE(SceneLoadingList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("sceneList", &SceneLoadingList::sceneList); }

  std::vector<std::string> sceneList;
};
