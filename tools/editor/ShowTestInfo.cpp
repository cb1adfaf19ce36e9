/*
 * Counts frames in Update until a real-time deadline first set by Start, then turns the count into
 * a rate and writes it to the label if one is set.
 */
#include "tools/editor/ShowTestInfo.h"

#include <string>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"

void ShowTestInfo::Reflect(engine::TypeInfo& t) { t.Field("info", &ShowTestInfo::info); }

void ShowTestInfo::Start() { m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod; }

void ShowTestInfo::Update() {
  ++m_FpsAccumulator;
  if (engine::Time::realtimeSinceStartup() <= m_FpsNextPeriod) return;
  m_CurrentFps = static_cast<int>(m_FpsAccumulator / fpsMeasurePeriod);
  m_FpsAccumulator = 0;
  // Stepping from the old deadline, not from the current time, keeps a late frame from shifting
  // later periods.
  m_FpsNextPeriod += fpsMeasurePeriod;
  if (auto* text = info.Get()) text->text = std::to_string(m_CurrentFps) + " FPS";
}
