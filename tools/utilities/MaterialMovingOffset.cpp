/*
 * Adds speed times frame time to a texture offset and writes the wrapped result to the material.
 * The starting offset is read once, by whichever of enabling or moving first finds a material.
 */
#include "tools/utilities/MaterialMovingOffset.h"

#include <cmath>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"

void MaterialMovingOffset::Reflect(engine::TypeInfo& t) {
  t.Field("targetMaterial", &MaterialMovingOffset::targetMaterial);
  t.Field("offsetPropertyName", &MaterialMovingOffset::offsetPropertyName);
  t.Field("moveSpeed", &MaterialMovingOffset::moveSpeed);
  t.Method("StepMove", &MaterialMovingOffset::StepMove);
}

void MaterialMovingOffset::Init() {
  // Runs once, so enabling again keeps the first oldOffset and scrolling resumes from nowOffset.
  if (inited || !targetMaterial) return;
  inited = true;
  oldOffset = nowOffset = targetMaterial->GetTextureOffset(offsetPropertyName);
}

void MaterialMovingOffset::OnDisable() {
  if (targetMaterial && inited) targetMaterial->SetTextureOffset(offsetPropertyName, oldOffset);
}

void MaterialMovingOffset::StepMove() { MoveOffset(moveSpeed * engine::Time::deltaTime()); }

void MaterialMovingOffset::MoveOffset(engine::Vector2 delta) {
  Init();
  if (!targetMaterial) return;
  auto wrap = [](float v) {
    const float r = v - std::floor(v);
    // Keeps the result below 1: -0.25 wraps to 0.75, but a tiny negative value rounds up to
    // exactly 1 and becomes 0.
    return r >= 1 ? 0.0f : r;
  };
  nowOffset = {wrap(nowOffset.x + delta.x), wrap(nowOffset.y + delta.y)};
  targetMaterial->SetTextureOffset(offsetPropertyName, nowOffset);
}
