#pragma once
// A scripted drive along a chain of splines without physics: the vehicle's object is placed along the chain at a
// speed that eases towards `maxMoveSpeed`, slowing to a stop and speeding up again where the chain changes
// direction. Started from the keyboard's Return key or by BeginAction.
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/spline/Spline.h"

class VehiclePathAI : public engine::Behaviour {
  ENGINE_TYPE(VehiclePathAI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float maxMoveSpeed = 4;  // m/s; its sign is the direction along the current spline
  float moveSpeedAccelerate = 2;
  float moveSpeed = 0;
  float currentMoveLengthOffset = 0;
  float totalPathLength = 0;
  float totalCurrentPathLength = 0;
  std::vector<engine::Ref<engine::Spline>> pathSplines;
  std::vector<bool> backwardFlagList;  // per spline: travelled from its end to its start
  int currentIndex = -1;
  bool inAction = false;
  std::function<void()> actionCallback;
  engine::Ref<engine::Transform> targetRotationTransform;
  float rotationLerpValue = 5;
  engine::Ref<engine::Transform> myTransform;

  void BeginAction(std::function<void()> callback);
  void EndAction();
  void ReFreshPaths();
  void RecaculatePath();
  float RecaculatePathTotalLength();
  engine::Vector3 GetPositonInPathByDistance(float distance, int& index) const;

  void Start() override;
  void Update() override;

 private:
  bool Backward(size_t i) const { return i < backwardFlagList.size() && backwardFlagList[i]; }
  engine::Transform* StartPoint(size_t i) const;
  engine::Transform* EndPoint(size_t i) const;
  // Where along spline `index` a distance from the chain's start falls, measured from the spline's own start.
  float LocalDistance(float distance, int& index) const;
};
