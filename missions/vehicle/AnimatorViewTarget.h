#pragma once
// A camera target found by id: the enabled targets form a registry in the order they were enabled.
#include <vector>

#include "core/layout/EasyPrefabExData.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class AnimatorViewTarget : public EasyPrefabExData {
  ENGINE_TYPE(AnimatorViewTarget, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo& t);
  int viewTargetId = 0;
  engine::Ref<engine::Transform> viewTarget;
  static inline std::vector<engine::Ref<AnimatorViewTarget>> viewTaragetList;

  // The first registered target with that id; none with the registry's error line.
  static AnimatorViewTarget* GetViewTarget(int id);

  void GetExData() override {
    EasyPrefabExData::GetExData();
    RegisterValue(viewTargetId, "viewTargetId");
  }
  void OnEnable() override;
  void OnDisable() override;
};
