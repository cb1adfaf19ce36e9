#pragma once
// Lays the active children of an object out on a grid: columns along x, rows along z, full layers stacked along
// y; lays them out again whenever a setting or the number of active children changes.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class GridSetPosition : public engine::Behaviour {
  ENGINE_TYPE(GridSetPosition, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> targetRoot;
  engine::Vector3 startPosition;
  engine::Vector3 offset{10, 0, 10};
  int columnCount = 5;
  int rowCount = 5;
  engine::Vector3 oldStartPosition;
  engine::Vector3 oldOffset;
  int oldcolumnCount = 0;
  int oldRowCount = 5;
  bool ignoreHeight = false;
  bool executeInEditModeFlag = false;
  int activeCount = 0;

  bool CheckNeedSortPosition() const;
  void SortPosition();
  void Update() override;
  void AuthoringSetUp() { targetRoot = transform(); }

 private:
  int GetActiveCount(const engine::Transform* root) const;
};
