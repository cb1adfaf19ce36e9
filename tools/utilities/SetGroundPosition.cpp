/*
 * Finds ground by casting straight down through a span centred on a point and picking the highest
 * hit that the position type admits. The static overloads fill in defaults and end in one core
 * query. The private overloads add what belongs to the component: its own settings, the turn to
 * the slope, hiding itself during the cast and grounding the object beneath it first. SetTOGround
 * runs that whole path and moves the object.
 */
#include "tools/utilities/SetGroundPosition.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"

void SetGroundPosition::Reflect(engine::TypeInfo& t) {
  t.Field("groundLayer", &SetGroundPosition::groundLayer);
  t.Field("groundDetectOffset", &SetGroundPosition::groundDetectOffset);
  t.Field("upOffset", &SetGroundPosition::upOffset);
  t.Field("setTOGroundInAwake", &SetGroundPosition::setTOGroundInAwake);
  t.Field("setTOGroundStart", &SetGroundPosition::setTOGroundStart);
  t.Field("setUpDirection", &SetGroundPosition::setUpDirection);
  t.Field("checkGroudObject", &SetGroundPosition::checkGroudObject);
  t.Field("positionType", &SetGroundPosition::positionType);
  t.Method("SetTOGround", &SetGroundPosition::SetTOGround);
}

void SetGroundPosition::Awake() {
  if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::Start() {
  if (!setTOGroundStart) return;
  // The call runs after a delay, when this component may be gone, so the lambda holds a Ref and
  // checks it instead of capturing the raw pointer.
  engine::Ref<SetGroundPosition> self = this;
  engine::Tween::DelayedCall(
      0.5f,
      [self] {
        if (auto* me = self.Get()) me->SetTOGround();
      },
      true)
      ->SetTarget(this);
}

void SetGroundPosition::SetTOGround() { GetGroundPosition(true, true); }

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source, GroundPositionType type) {
  // The mask -1 is below 1, so the core query uses the default cast layers.
  return GetGroundPosition(source, kUnboundedOffset, -1, type);
}

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source, int layerMask,
                                                     GroundPositionType type) {
  return GetGroundPosition(source, kUnboundedOffset, layerMask, type);
}

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source, float detectOffset, int layerMask,
                                                     GroundPositionType type) {
  engine::Collider* collider = nullptr;
  return GetGroundPosition(source, detectOffset, layerMask, collider, type);
}

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source, float detectOffset, int layerMask,
                                                     engine::Collider*& collider, GroundPositionType type) {
  engine::Vector3 normal;
  return GetGroundPosition(source, detectOffset, layerMask, normal, collider, type);
}

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source, float detectOffset, int layerMask,
                                                     engine::Vector3& normal, engine::Collider*& collider,
                                                     GroundPositionType type) {
  // Cleared before the early returns, so a null collider tells the caller that no ground was
  // found.
  collider = nullptr;
  // Beyond this the cast's far end would lose all precision; it already covers any ground there is.
  float offset = std::isfinite(detectOffset) ? std::fabs(detectOffset) : kUnboundedOffset;
  if (offset > kUnboundedOffset) offset = kUnboundedOffset;
  // The absolute value was taken above, so this stops a zero offset, which leaves no line to cast
  // along.
  if (!(offset > 0)) return source;
  // A mask of 0 or less means the default layers, not "nothing" or "everything".
  const int mask = layerMask >= 1 ? layerMask : engine::Physics::kDefaultRaycastLayers;
  // The physics engine loses hits and precision on very long rays, so a long cast goes down in pieces.
  std::vector<engine::RaycastHit> hits;
  const float top = source.y + offset, bottom = source.y - offset;
  // With source.y 0 and offset 5000, pieces start at 5000, 3000, 1000, -1000 and -3000, each 2000
  // long. With source.y 10 and offset 1, a single piece runs 2 down from 11. A surface on a seam
  // may be hit twice, which does no harm because one highest hit is chosen.
  for (float from = top; from > bottom; from -= kCastPiece) {
    const float length = std::min(kCastPiece, from - bottom);
    auto piece = engine::Physics::RaycastAll({source.x, from, source.z}, engine::Vector3::Down(), length, mask,
                                             engine::QueryTriggerInteraction::Ignore);
    hits.insert(hits.end(), piece.begin(), piece.end());
  }
  // Points into hits, so hits must not grow from here on.
  const engine::RaycastHit* best = nullptr;
  for (const auto& hit : hits) {
    const engine::Collider* c = hit.collider.Get();
    if (c && c->isTrigger()) continue;
    const float y = hit.point.y;
    bool keep = false;
    // For source.y 5 and hits at 8, 4 and 1, Higher gives 8, Lower gives 4 (the nearest below) and
    // Both gives 8. A hit exactly at the source height passes in all three cases.
    switch (type) {
      case GroundPositionType::Higher:
        keep = y >= source.y;
        break;
      case GroundPositionType::Lower:
        keep = y <= source.y;
        break;
      case GroundPositionType::Both:
        keep = true;
        break;
    }
    // Comparing heights makes the order of the hits irrelevant, except that the later of two equal
    // heights wins.
    if (keep && (!best || y >= best->point.y)) best = &hit;
  }
  if (!best) return source;
  normal = best->normal;
  collider = best->collider.Get();
  return best->point;
}

// The component's own query: uses its layer and offset settings and, with setUpDirection on, also
// turns the object, even though it just returns the position.
engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& source, engine::Collider*& collider,
                                                     GroundPositionType type) {
  engine::Vector3 normal;
  const engine::Vector3 point =
      GetGroundPosition(source, static_cast<float>(groundDetectOffset), groundLayer, normal, collider, type);
  // Without ground the orientation is left alone.
  if (setUpDirection && normal.SqrMagnitude() > 0) {
    engine::Transform* tr = transform();
    // SetUp may change the yaw, so it is measured on both sides and the difference is turned back
    // about the object's own up axis: 90 before and 60 after gives a turn of 30.
    const float before = tr->eulerAngles().y;
    tr->SetUp(normal);
    const float after = tr->eulerAngles().y;
    tr->Rotate(engine::Vector3::Up(), before - after, engine::Space::Self);
  }
  return point;
}

// actionFlag decides whether the object is moved; hideSelf takes it out of the scene during the
// casts so that its own colliders are not taken for ground. An object that was inactive at the
// start stays so.
engine::Vector3 SetGroundPosition::GetGroundPosition(bool actionFlag, bool hideSelf) {
  engine::GameObject* go = gameObject();
  const bool wasActive = go->activeSelf();
  // Set before any nested call, so that an object whose grounding leads back here sees it and
  // stops.
  grounding_ = true;
  if (hideSelf && wasActive) go->SetActive(false);
  engine::Collider* ground = nullptr;
  // Ground at y 3 with an upOffset of 0.05 gives 3.05.
  groundPosiiton = GetGroundPosition(transform()->position(), ground, positionType) + engine::Vector3::Up() * upOffset;
  if (checkGroudObject && ground) {
    SetGroundPosition* below = nullptr;
    // The collider may sit on a child of the object that carries the component, so the search
    // climbs from the collider to the nearest ancestor that has one.
    for (engine::Transform* t = ground->transform(); t && !below; t = t->parent())
      below = t->gameObject()->GetComponent<SetGroundPosition>();
    if (below && below != this && !below->grounding_) {
      // The object beneath settles first and may move, so the position found above is stale and
      // the cast is repeated. In a stack this runs downwards and places the lowest object first.
      below->GetGroundPosition(true, true);
      groundPosiiton =
          GetGroundPosition(transform()->position(), ground, positionType) + engine::Vector3::Up() * upOffset;
    }
  }
  if (actionFlag) transform()->SetPosition(groundPosiiton);
  if (hideSelf && wasActive) go->SetActive(true);
  // Cleared last, once the object is placed and shown again.
  grounding_ = false;
  return groundPosiiton;
}
