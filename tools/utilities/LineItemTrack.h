#pragma once
// Turns and stretches an item (a rod, cable or beam whose length runs along one local axis) so that it reaches
// from its root to a target point, every frame.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class LineItemTrack : public engine::Behaviour {
  ENGINE_TYPE(LineItemTrack, engine::Behaviour)
 public:
  enum class LineAxis { X = 0, Y = 1, Z = 2 };
  ENGINE_NESTED_ENUM(LineAxis, X, Y, Z)
  static void Reflect(engine::TypeInfo& t);

  LineAxis axis = LineAxis::Z;
  engine::Ref<engine::Transform> rootItem;
  engine::Ref<engine::Transform> targetDot;
  float unitLength = 1;
  engine::Ref<engine::Transform> UpDirection;
  engine::Vector3 targetScale{1, 1, 1};

  void Update() override { FreshLine(); }
  void FreshLine();
  void AutoFindTarget();
  void RenameTarget();
  void CaculateUnitLength();
  void AuthoringSetUp() { rootItem = transform(); }
  // The component of that axis; an axis outside 0..2 is an error (0, and no change).
  float GetValue(const engine::Vector3& v, LineAxis a) const;
  void SetValue(engine::Vector3& v, LineAxis a, float value) const;

 private:
  void SetDirection();
  void SetLengthScale();
};
