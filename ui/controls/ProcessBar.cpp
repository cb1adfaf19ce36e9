/*
 * Keeps a displayed value chasing a target and turns it into visuals. The member Fill stores the
 * rounded target and takes one step at once; Update repeats that step every frame through
 * FreshProcess, which hands the new value to ShowProcess. The static Fill overloads all end in the
 * member one, so rounding happens in a single place.
 */
#include "ui/controls/ProcessBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void ProcessBar::Reflect(engine::TypeInfo& t) {
  t.Field("currentProces", &ProcessBar::currentProces)
      .Field("targetProcess", &ProcessBar::targetProcess)
      .Field("withoutTween", &ProcessBar::withoutTween)
      .Field("useLerp", &ProcessBar::useLerp)
      .Field("tweenMoveSpeed", &ProcessBar::tweenMoveSpeed)
      .Field("unit", &ProcessBar::unit)
      .Field("slotImage", &ProcessBar::slotImage)
      .Field("fillAcountRange", &ProcessBar::fillAcountRange)
      .Field("positionIndicator", &ProcessBar::positionIndicator)
      .Field("startPosition", &ProcessBar::startPosition)
      .Field("endPosition", &ProcessBar::endPosition)
      .Field("rotationIndicator", &ProcessBar::rotationIndicator)
      .Field("startEuler", &ProcessBar::startEuler)
      .Field("endEuler", &ProcessBar::endEuler)
      .Field("scaleIndicator", &ProcessBar::scaleIndicator)
      .Field("startScale", &ProcessBar::startScale)
      .Field("endScale", &ProcessBar::endScale)
      .Field("colorIndication", &ProcessBar::colorIndication)
      .Field("startColor", &ProcessBar::startColor)
      .Field("endColor", &ProcessBar::endColor)
      .Field("canvasGroupAlphaIndication", &ProcessBar::canvasGroupAlphaIndication)
      .Field("alphaValues", &ProcessBar::alphaValues);
  t.Method("Fill", static_cast<void (ProcessBar::*)(float)>(&ProcessBar::Fill))
      .Method("FreshProcess", &ProcessBar::FreshProcess)
      .Method("ShowProcess", &ProcessBar::ShowProcess);
}

void ProcessBar::Fill(float value) {
  // A step of zero or less cannot be divided by, so it is replaced, and the replacement stays in
  // the field.
  if (unit <= 0) unit = 0.001f;
  // With unit 0.25 a value of 0.6 gives 2.4, rounds to 2 and becomes 0.5. The target is not
  // limited to 0..1 here; ShowProcess does that for display.
  targetProcess = unit * engine::Mathf::Round(value / unit);
  FreshProcess();
}

void ProcessBar::FreshProcess() {
  if (currentProces < 0 || withoutTween) {
    currentProces = targetProcess;
  } else if (useLerp) {
    // The cap stops a long frame from overshooting. At speed 5 and a 0.02 s frame t is 0.1, so 0.2
    // moves to 0.28 on its way to 1.
    const float t = std::min(1.0f, tweenMoveSpeed * engine::Time::unscaledDeltaTime());
    currentProces = currentProces + (targetProcess - currentProces) * t;
  } else {
    currentProces =
        engine::Mathf::MoveTowards(currentProces, targetProcess, tweenMoveSpeed * engine::Time::unscaledDeltaTime());
  }
  ShowProcess(currentProces);
}

void ProcessBar::ShowProcess(float value) {
  // Only the shown value is clamped; currentProces keeps what it had.
  const float v = std::clamp(value, 0.0f, 1.0f);
  auto lerp3 = [v](const engine::Vector3& a, const engine::Vector3& b) { return a + (b - a) * v; };
  if (slotImage) slotImage->SetFillAmount(fillAcountRange.x + (fillAcountRange.y - fillAcountRange.x) * v);
  if (positionIndicator) positionIndicator->SetLocalPosition(lerp3(startPosition, endPosition));
  // Angles are blended number by number, not along the shortest turn: halfway from 350 to 10 is
  // 180.
  if (rotationIndicator) rotationIndicator->SetLocalEulerAngles(lerp3(startEuler, endEuler));
  if (scaleIndicator) scaleIndicator->SetLocalScale(lerp3(startScale, endScale));
  if (canvasGroupAlphaIndication)
    canvasGroupAlphaIndication->alpha = alphaValues.x + (alphaValues.y - alphaValues.x) * v;
  if (colorIndication)
    colorIndication->color = {
        startColor.r + (endColor.r - startColor.r) * v, startColor.g + (endColor.g - startColor.g) * v,
        startColor.b + (endColor.b - startColor.b) * v, startColor.a + (endColor.a - startColor.a) * v};
}

void ProcessBar::Update() {
  // Only the untweened mode rests once settled. Otherwise the outputs are rewritten each frame, so
  // values set on them from elsewhere do not last.
  if (withoutTween && currentProces == targetProcess) return;
  FreshProcess();
}

// Skipping null here lets the list overloads hold empty references.
void ProcessBar::Fill(ProcessBar* item, float value) {
  if (item) item->Fill(value);
}

void ProcessBar::Fill(std::span<const engine::Ref<ProcessBar>> list, float value) {
  for (const auto& bar : list) Fill(bar.Get(), value);
}

void ProcessBar::Fill(const std::vector<engine::Ref<ProcessBar>>* list, float value) {
  if (!list || list->empty()) return;
  Fill(std::span<const engine::Ref<ProcessBar>>(*list), value);
}
