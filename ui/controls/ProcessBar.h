#pragma once
// A value from 0 to 1, rounded to a step, shown at once on an image fill, indicator transforms, a colour and a
// canvas-group alpha, each between two authored ends. The first value shows at once; later ones are approached in
// real time, at a constant speed or by interpolation.
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class ProcessBar : public engine::Behaviour {
  ENGINE_TYPE(ProcessBar, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float currentProces = -1;  // negative: nothing shown yet
  float targetProcess = 0;
  bool withoutTween = false;
  bool useLerp = false;
  float tweenMoveSpeed = 100;
  float unit = 0.001f;
  engine::Ref<engine::Image> slotImage;
  engine::Vector2 fillAcountRange{0, 1};
  engine::Ref<engine::Transform> positionIndicator;
  engine::Vector3 startPosition{}, endPosition{};
  engine::Ref<engine::Transform> rotationIndicator;
  engine::Vector3 startEuler{}, endEuler{};
  engine::Ref<engine::Transform> scaleIndicator;
  engine::Vector3 startScale{}, endScale{};
  engine::Ref<engine::Image> colorIndication;
  engine::Color startColor{0, 0, 0, 0}, endColor{0, 0, 0, 0};
  engine::Ref<engine::CanvasGroup> canvasGroupAlphaIndication;
  engine::Vector2 alphaValues{0, 1};

  void Fill(float value);
  void FreshProcess();
  void ShowProcess(float value);
  void Update() override;

  static void Fill(ProcessBar* item, float value);
  static void Fill(std::span<const engine::Ref<ProcessBar>> list, float value);
  // A null or empty list does nothing.
  static void Fill(const std::vector<engine::Ref<ProcessBar>>* list, float value);
  static void Fill(const std::vector<engine::Ref<ProcessBar>>& list, float value) { Fill(&list, value); }
};
