/*
 * Joins waypoint chains on contact and destroys the point that was absorbed.
 */
#include "vehicles/traffic/RoadPoint.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"

void RoadPoint::Start() { engine::Destroy(gameObject()); }

void RoadPoint::OnTriggerEnter(engine::Collider* other) {
  if (next || !other) return;
  RoadPoint* point = other->gameObject()->GetComponent<RoadPoint>();
  if (!point || point == this) return;
  // If B leads to C, A now leads to C; if B leads nowhere, A stays open for a later contact.
  next = point->next;
  engine::Destroy(point->gameObject());
}
