/*
 * Ends a walk for the small car by moving the new ring to Target and turning it away from the
 * control point that follows.
 */
#include "missions/checkpoint/RandomRingAdder.h"

#include "engine/object/GameObject.h"
#include "missions/checkpoint/Ring.h"

void RandomRingAdder::GetNextPointOver() {
  engine::SplineControlPoint* target = Target.Get();
  Ring* ring = nowRing.Get();
  if (!ring || !target) return;
  ring->transform()->SetPosition(target->transform()->position());
  if (engine::SplineControlPoint* after = GetNextSegment(target)) {
    const engine::Vector3 back = target->transform()->position() - after->transform()->position();
    // Two points in one place give no direction, so the ring then keeps its rotation.
    if (back.SqrMagnitude() > 0) ring->transform()->SetForward(back);
  }
}
