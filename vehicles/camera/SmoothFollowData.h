/*
 * Holds the settings of a single view as plain values, with defaults that make a fresh record
 * usable before anything is authored. Reflect exposes them by name, and Copy gives a caller its
 * own instance.
 */
#pragma once
// One follow-camera preset, found by name. Selected presets are copied, so a preset's drift (auto-orbit, sliding)
// changes only the rig's current copy.
#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/object/Enum.h"
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

// The numbers are written out so that reordering the entries does not change them; a new mode also
// has to be added to ENGINE_ENUM.
enum class CameraMotionType { Axle3LerpMode = 0, AxleSingleLerpMode = 1 };
ENGINE_ENUM(CameraMotionType, Axle3LerpMode, AxleSingleLerpMode)

struct SmoothFollowData {
  ENGINE_RECORD(SmoothFollowData)
  static void Reflect(engine::TypeInfo& t);

  // Records left unnamed share this default, and a lookup by name returns the first match in the
  // list.
  std::string name = "Camera";
  CameraMotionType motionType = CameraMotionType::Axle3LerpMode;
  float distance = 10;
  float distanceDamping = 5;
  engine::Vector3 rotationVec3Damping{1, 1, 1};
  float singleRotationDamping = 1;
  bool usePositionDamping = false;
  engine::Vector3 positionDamping{0, 0, 0};
  bool useJumpRoateEffect = false;
  bool useShake = false;
  bool useLineRotate = false;
  bool useLineMove = false;
  engine::Vector3 rotateSpeed{0, 0, 0};
  engine::Vector3 lineMoveSpeed{0, 0, 0};
  float jumpRotateValue = 1;
  float jumpMaxAngle = 20;
  float jumpMinAngle = -20;
  float distanceScale = 1;
  engine::Vector3 angleOffset{0, 0, 0};
  engine::Vector3 positionOffset{0, 0, 0};
  bool isDetectWall = false;
  int cullLayer = 0;
  bool useRotate = false;
  int rotateDiatance = 60;  // the touch-orbit camera's field of view
  bool useOtherTarget = false;
  bool isFristCamera = false;
  int fieldOfView = 60;

  // The members are held by value, so later changes to the copy never reach the source.
  std::shared_ptr<SmoothFollowData> Copy() const { return std::make_shared<SmoothFollowData>(*this); }
};
