#pragma once
// An autopilot path found by id: the enabled paths form a registry in the order they were enabled.
#include <vector>

#include "core/layout/EasyPrefabExData.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class VehicleAiMissionPath : public EasyPrefabExData {
  ENGINE_TYPE(VehicleAiMissionPath, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo& t);
  int pathId = 0;
  engine::Ref<engine::Transform> initPathPosition;
  std::vector<engine::Ref<engine::Transform>> path;
  static inline std::vector<engine::Ref<VehicleAiMissionPath>> pathList;

  // The first registered path with that id; none with the registry's error line.
  static VehicleAiMissionPath* GetAiPath(int id);

  void GetExData() override {
    EasyPrefabExData::GetExData();
    RegisterValue(pathId, "pathId");
  }
  void OnEnable() override;
  void OnDisable() override;
};
