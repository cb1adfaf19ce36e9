#pragma once
// Loads further scenes beside its own when it starts (only the additive, immediate way loads anything).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"

class MultiScene : public engine::Behaviour {
  ENGINE_TYPE(MultiScene, engine::Behaviour)
 public:
  enum class LoadType { LoadLevel = 0, LoadLevelAdditive = 1, LoadLevelAdditiveAsync = 2, LoadLevelAsync = 3 };
  ENGINE_NESTED_ENUM(LoadType, LoadLevel, LoadLevelAdditive, LoadLevelAdditiveAsync, LoadLevelAsync)

  static void Reflect(engine::TypeInfo& t);

  void Start() override;

  std::vector<std::string> sceneNames;
  bool autoLoad = true;
  LoadType _loadType = LoadType::LoadLevelAdditive;
};
