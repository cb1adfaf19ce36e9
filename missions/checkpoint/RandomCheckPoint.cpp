/*
 * Ends a walk for the plane: the new ring moves to Target, and small rings are laid on the
 * straight line that leads to it. WalkStarts has stored the point the walk began at, since Target
 * has already moved on by the time this runs.
 */
#include "missions/checkpoint/RandomCheckPoint.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "missions/checkpoint/Ring.h"

void RandomCheckPoint::Reflect(engine::TypeInfo& t) { t.Field("smallRingPrefab", &RandomCheckPoint::smallRingPrefab); }

void RandomCheckPoint::GetNextPointOver() {
  engine::SplineControlPoint* target = Target.Get();
  if (Ring* ring = nowRing.Get(); ring && target) {
    ring->transform()->SetPosition(target->transform()->position());
    ring->transform()->SetForward(target->transform()->forward());
  }
  CreatSmallPoints(previousPoint.Get(), target, static_cast<float>(engine::Random::Range(3, 7)));
}

void RandomCheckPoint::CreatSmallPoints(engine::SplineControlPoint* start, engine::SplineControlPoint* next,
                                        float number) {
  if (!start || !next || !(number > 0)) return;
  if (!smallRingPrefab) {
    engine::Log::Error(gameObject()->name() + ": no small ring template, no small rings", name());
    return;
  }
  const engine::Vector3 from = start->transform()->position(), angles = start->transform()->eulerAngles();
  // Each angle steps on its own, without wrapping, as the two points give them.
  const engine::Vector3 step = (next->transform()->position() - from) / number;
  // A turn from 350 to 10 degrees in 4 steps changes by (10 - 350) / 4 = -85 each time: 265, 180,
  // 95, 10.
  const engine::Vector3 angleStep = (next->transform()->eulerAngles() - angles) / number;
  // Counting from 1 leaves the start point free and puts the last small ring on the end point: 4
  // rings over 80 m stand at 20, 40, 60 and 80 m.
  for (int i = 1; i <= static_cast<int>(number); ++i) {
    const float k = static_cast<float>(i);
    engine::Instantiate(smallRingPrefab, from + step * k, engine::Quaternion::Euler(angles + angleStep * k),
                        transform());
  }
}
