#pragma once
// A light: directional (the sun, by its forward), point or spot, with colour and intensity. The forward renderer
// uses the brightest directional light and a few point lights.
#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
ENGINE_ENUM(LightType, Spot, Directional, Point)
enum class LightShadows { None, Hard, Soft };
ENGINE_ENUM(LightShadows, None, Hard, Soft)

class Light : public Behaviour {
  ENGINE_TYPE(Light, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  float bounceIntensity = 1.0f;
  int cullingMask = -1;
};

}  // namespace engine
