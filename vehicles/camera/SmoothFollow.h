#pragma once
// The play scene's follow camera rig: follows one target through named presets.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/camera/SmoothFollowData.h"

class SmoothFollow : public engine::Behaviour {
  ENGINE_TYPE(SmoothFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> target;
  SmoothFollowData nowFollowData;
  std::vector<SmoothFollowData> cameraList;

  const SmoothFollowData& CurrentData() const { return nowFollowData; }
  const std::string& NowCameraName() const { return nowFollowData.name; }
  void ChangeCameraByName(const std::string& getCameraName, bool smooth);
  std::optional<SmoothFollowData> ReturnCamera(const std::string& getCameraName) const;
  void ChangeTargetNow(engine::Transform* newTarget) { target = engine::Ref<engine::Transform>(newTarget); }

  void LateUpdate() override;
};
