#pragma once
// The ambient traffic: road splines along the streets, spawn points along them (laid out by the authoring program)
// and the cars they create while the player's surroundings ("CarMainTrigger") sweep over them, at most `maxNpc`
// alive at once. The level switches the whole object off in the forklift challenge.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"

class NpcCar;
class CreatCarTrigger;

class EasyTrafficSystem : public engine::Behaviour {
  ENGINE_TYPE(EasyTrafficSystem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Spline>> roads;
  std::vector<std::shared_ptr<engine::Template>> cars;
  float creatPointDistance = 10;
  std::vector<engine::Ref<NpcCar>> npcList;
  int maxNpc = 10;
  bool canUse = false;

  // The parent of the spawn points and the root under which the roads are found.
  engine::Transform* creatPointParent();
  void SetCreatPointParent(engine::Transform* parent) { creatPointParent_ = engine::Ref<engine::Transform>(parent); }

  void CreatCar(CreatCarTrigger* creatPoint);
  // The cars created in this scene so far; names the next one.
  int CreatedCount() const { return created_; }

  void HideRoads();
  void SetCanUse() { canUse = true; }

  void Start() override;

 private:
  engine::Ref<engine::Transform> creatPointParent_;
  int created_ = 0;
};
