#pragma once
// Fills its surroundings with standing figures of one template, placed around its children and facing it.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"

class CrowdSpawner : public engine::Behaviour {
  ENGINE_TYPE(CrowdSpawner, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::shared_ptr<engine::Template>> options;
  std::vector<std::string> optionsDesc;
  int sizeOfCrowd = 1000;
  int selectedOption = 0;
  std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
  engine::Ref<engine::Animation> animation;

  void SpawnCrowd();
  std::shared_ptr<engine::AnimationClip> GetClipByIndex(int index) const;
  std::string ClipIndexToName(int index) const;  // empty when there is no such clip
  void Start() override { SpawnCrowd(); }
};
