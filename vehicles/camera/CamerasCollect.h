#pragma once
// The scene's cameras for the plane: the far-distance set replaces the main one.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class CamerasCollect : public engine::Behaviour {
  ENGINE_TYPE(CamerasCollect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Camera> planeCamera, mainCamera, rotaCamera;
  engine::Ref<engine::GameObject> mainCamera_F;

  void ChangeToFarDistanceCamera(bool far);
};
