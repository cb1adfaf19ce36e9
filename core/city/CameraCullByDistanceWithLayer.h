#pragma once
// Per-layer cull distances for its camera, one entry per layer (0 keeps the far clip distance).
#include <string>
#include <vector>

#include "engine/object/Component.h"

class CameraCullByDistanceWithLayer : public engine::Behaviour {
  ENGINE_TYPE(CameraCullByDistanceWithLayer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void Start() override;
  // Authoring: every distance to the camera's far clip distance.
  void DefaultData();
  // Authoring: the distances of 0 or below to the far clip distance.
  void FreashData();

  std::vector<std::string> layerName = std::vector<std::string>(32);
  std::vector<float> cullDistance = std::vector<float>(32, 0.0f);
};
