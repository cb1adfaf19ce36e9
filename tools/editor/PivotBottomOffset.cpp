/*
 * Measures the lowest vertex height of the object's mesh and shifts the object along world y.
 * CaculateOffset has to run before the moves that read its two fields, which are 0 until then. The
 * moves all end in MoveTargetOffset, which hands the work to a TransformAdjust.
 */
#include "tools/editor/PivotBottomOffset.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "tools/utilities/TransformAdjust.h"

void PivotBottomOffset::Reflect(engine::TypeInfo& t) {
  t.Field("offset", &PivotBottomOffset::offset).Field("lowest", &PivotBottomOffset::lowest);
  t.Method("CaculateOffset", &PivotBottomOffset::CaculateOffset)
      .Method("MoveOffset", &PivotBottomOffset::MoveOffset)
      .Method("MoveLower", &PivotBottomOffset::MoveLower)
      .Method("SetGroudPosition", &PivotBottomOffset::SetGroudPosition)
      .Method("MoveTargetOffset", &PivotBottomOffset::MoveTargetOffset);
}

void PivotBottomOffset::CaculateOffset() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh()) {
    engine::Log::Error("PivotBottomOffset: no mesh to measure", gameObject()->name());
    return;
  }
  float low = std::numeric_limits<float>::max();
  for (const engine::Vector3& v : filter->sharedMesh()->vertices()) low = std::min(low, v.y);
  lowest = low;
  offset = transform()->position().y - lowest;
}

// With the object at height 3 and lowest at -1 the shift is -3 + 1 = -2: the object ends at 1 and
// its lowest vertex at 0.
void PivotBottomOffset::SetGroudPosition() { MoveTargetOffset(-transform()->position().y - lowest); }

// Takes a distance to add, not a target height, and overwrites the settings of a TransformAdjust
// already on the object.
void PivotBottomOffset::MoveTargetOffset(float targetOffset) {
  auto* adjust = GetComponent<TransformAdjust>();
  if (!adjust) adjust = gameObject()->AddComponent<TransformAdjust>();
  adjust->targetSpace = TransformAdjustSpace::World;
  adjust->targetProperties = TransformProperties::Position;
  adjust->targetCaculation = TransformAdjustCalculation::Addition;
  adjust->adjustValue = {0, targetOffset, 0};
  adjust->Adjust();
}
