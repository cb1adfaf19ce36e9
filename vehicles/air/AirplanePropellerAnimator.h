#pragma once
// The propeller: the solid model turns with the throttle; above a throttle of `m_ThrottleBlurStart` a blurred disc
// with one of the blur textures replaces it.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "vehicles/air/AirCraftController.h"

class AirplanePropellerAnimator : public engine::Behaviour {
  ENGINE_TYPE(AirplanePropellerAnimator, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> m_PropellorModel;
  engine::Ref<engine::Transform> m_PropellorBlur;
  std::vector<std::shared_ptr<engine::Texture2D>> m_PropellorBlurTextures;  // entry 0 is never shown
  float m_ThrottleBlurStart = 0.25f;
  float m_ThrottleBlurEnd = 0.5f;
  float m_MaxRpm = 2000;
  engine::Ref<AirCraftController> m_Plane;
  int m_PropellorBlurState = -1;
  static constexpr float k_RpmToDps = 60;
  engine::Ref<engine::Renderer> m_PropellorModelRenderer;
  engine::Ref<engine::Renderer> m_PropellorBlurRenderer;

  void Awake() override;
  void Update() override;

 private:
  bool warned_ = false;
};
