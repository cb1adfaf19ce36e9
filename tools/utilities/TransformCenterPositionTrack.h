#pragma once
// Places a transform at the centre of the box that encloses a list of transforms, on the first frame and every
// frame while `autoTrack` is set.
#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class TransformCenterPositionTrack : public engine::Behaviour {
  ENGINE_TYPE(TransformCenterPositionTrack, engine::Behaviour)
 public:
  using compareFunction = std::function<float(float, float)>;
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> centerTransform;
  engine::Vector3 position;
  std::vector<engine::Ref<engine::Transform>> itemList;
  bool autoTrack = true;

  void Start() override {
    if (autoTrack) TrackCenterPosition();
  }
  void Update() override {
    if (autoTrack) TrackCenterPosition();
  }
  void TrackCenterPosition();
  void AuthoringSetUp() { centerTransform = transform(); }

 private:
  static engine::Vector3 ClampPosition(const engine::Vector3& current, const engine::Vector3& p,
                                       const compareFunction& compare);
};
