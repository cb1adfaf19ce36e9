#pragma once
// A frame-rate read-out on real time: frames counted over each half second, doubled, shown as "N FPS".
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class ShowTestInfo : public engine::Behaviour {
  ENGINE_TYPE(ShowTestInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr float fpsMeasurePeriod = 0.5f;
  static constexpr const char* display = "{0} FPS";
  engine::Ref<engine::Text> info;
  int m_FpsAccumulator = 0;
  float m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;

  void Start() override;
  void Update() override;
};
