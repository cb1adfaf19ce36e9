#pragma once
// On the follow-camera rig: switches to the reversing view while a truck or small car reverses faster than 2 m/s,
// and back to the view before once it drives forward faster than 2 m/s. Inert for its first 3 s.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/SmoothFollow.h"

class SmoothFollowCarBack : public engine::Behaviour {
  ENGINE_TYPE(SmoothFollowCarBack, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<SmoothFollow> smoothFollowCamera;
  std::string cameraName = "CarBack";
  std::vector<std::string> useCameraList;  // the views the reversing view may take over from
  engine::Ref<engine::Transform> target;
  std::string lastname;
  bool canUse = false;
  engine::Ref<CarBackCameraDeal> carBackCameraDeal;
  engine::Ref<engine::Transform> tempTarget;

  void Awake() override;
  void Update() override;
  void Init();
  void DelayCanUse() { canUse = true; }

 private:
  void OnViewChanged(engine::Transform* t, const SmoothFollowData& s);
  bool Usable(const std::string& name) const;
};
