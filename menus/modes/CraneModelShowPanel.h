#pragma once
// The crane cargo collection: each crane level's cargo model in 3D, one at a time, a black silhouette until its level
// is done; inside a level only that level's cargo.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class CraneModelShowPanel : public engine::Behaviour {
  ENGINE_TYPE(CraneModelShowPanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  int nowModel = 0;
  int allModel = 0;
  engine::Ref<engine::Transform> modelSpace;
  std::vector<engine::Ref<engine::GameObject>> modelShows;
  bool inGame = false;
  engine::Ref<engine::GameObject> rightButton, leftButton;
  bool isShow = true;

  void Start() override;
  void FreshPage();
  void OnLeft();
  void OnRight();
  void OnShow();
};
