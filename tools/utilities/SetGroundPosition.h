#pragma once
// Puts its object on the ground below or above it by a vertical cast (trigger volumes ignored), optionally turned
// to the ground's slope keeping its heading; the static queries find the ground under or over any point.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"

namespace engine {
class Collider;
}

class SetGroundPosition : public engine::Behaviour {
  ENGINE_TYPE(SetGroundPosition, engine::Behaviour)
 public:
  enum class GroundPositionType { Higher = 0, Lower = 1, Both = 2 };
  ENGINE_NESTED_ENUM(GroundPositionType, Higher, Lower, Both)
  static void Reflect(engine::TypeInfo& t);

  // How far a query without an offset looks each way: as good as the whole vertical line in this world.
  static constexpr float kUnboundedOffset = 100000;
  static constexpr float kCastPiece = 2000;

  int groundLayer = 0;  // 0 or less: the default cast layers
  int groundDetectOffset = 1;
  float upOffset = 0.05f;
  bool setTOGroundInAwake = false;
  bool setTOGroundStart = false;
  bool setUpDirection = false;
  engine::Vector3 groundPosiiton;
  bool checkGroudObject = false;
  GroundPositionType positionType = GroundPositionType::Both;

  void Awake() override;
  void Start() override;
  void SetTOGround();

  static engine::Vector3 GetGroundPosition(const engine::Vector3& source, GroundPositionType type);
  static engine::Vector3 GetGroundPosition(const engine::Vector3& source, int layerMask, GroundPositionType type);
  // The highest kept hit point, or the source itself when nothing is kept.
  static engine::Vector3 GetGroundPosition(const engine::Vector3& source, float detectOffset, int layerMask,
                                           GroundPositionType type);
  static engine::Vector3 GetGroundPosition(const engine::Vector3& source, float detectOffset, int layerMask,
                                           engine::Collider*& collider, GroundPositionType type);
  // The core: also the winning hit's normal (left as it was when nothing is kept) and collider.
  static engine::Vector3 GetGroundPosition(const engine::Vector3& source, float detectOffset, int layerMask,
                                           engine::Vector3& normal, engine::Collider*& collider,
                                           GroundPositionType type);

 private:
  engine::Vector3 GetGroundPosition(bool actionFlag, bool hideSelf);
  engine::Vector3 GetGroundPosition(const engine::Vector3& source, engine::Collider*& collider,
                                    GroundPositionType type);
  bool grounding_ = false;  // a ground that names this object back does not loop
};
