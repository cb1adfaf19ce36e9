#pragma once
// Warms templates up once per start of the game: after a delay it makes an inactive copy of each, one per
// interval of game time, kept across scenes, so the first real use does not stall a frame.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Template.h"

class PrefabItemPreload : public engine::Behaviour {
  ENGINE_TYPE(PrefabItemPreload, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static inline bool hasPreload = false;

  bool onlyPreloadInEachStartUp = true;
  float delayTime = 1;
  float itemLoadInterval = 1;
  std::vector<std::shared_ptr<engine::Template>> prefabItemList;
  bool destroyObjectWhenFinish = false;

  void Start() override;
  const std::vector<engine::Ref<engine::GameObject>>& Copies() const { return itemInstance; }

 private:
  engine::Routine WarmUp();
  std::vector<engine::Ref<engine::GameObject>> itemInstance;
  int currentIndex = 0;
};
