/*
 * Binds the preset's members to the string names that the engine's reflection knows them by. Each
 * data member declared in the struct is listed here, so a new member needs its own line as well.
 */
#include "vehicles/camera/SmoothFollowData.h"

void SmoothFollowData::Reflect(engine::TypeInfo& t) {
  // The string and the member pointer are independent: renaming the member alone keeps the
  // reflected name, and the compiler does not notice when the two drift apart.
  t.Field("name", &SmoothFollowData::name);
  t.Field("motionType", &SmoothFollowData::motionType);
  t.Field("distance", &SmoothFollowData::distance);
  t.Field("distanceDamping", &SmoothFollowData::distanceDamping);
  t.Field("rotationVec3Damping", &SmoothFollowData::rotationVec3Damping);
  t.Field("singleRotationDamping", &SmoothFollowData::singleRotationDamping);
  t.Field("usePositionDamping", &SmoothFollowData::usePositionDamping);
  t.Field("positionDamping", &SmoothFollowData::positionDamping);
  t.Field("useJumpRoateEffect", &SmoothFollowData::useJumpRoateEffect);
  t.Field("useShake", &SmoothFollowData::useShake);
  t.Field("useLineRotate", &SmoothFollowData::useLineRotate);
  t.Field("useLineMove", &SmoothFollowData::useLineMove);
  t.Field("rotateSpeed", &SmoothFollowData::rotateSpeed);
  t.Field("lineMoveSpeed", &SmoothFollowData::lineMoveSpeed);
  t.Field("jumpRotateValue", &SmoothFollowData::jumpRotateValue);
  t.Field("jumpMaxAngle", &SmoothFollowData::jumpMaxAngle);
  t.Field("jumpMinAngle", &SmoothFollowData::jumpMinAngle);
  t.Field("distanceScale", &SmoothFollowData::distanceScale);
  t.Field("angleOffset", &SmoothFollowData::angleOffset);
  t.Field("positionOffset", &SmoothFollowData::positionOffset);
  t.Field("isDetectWall", &SmoothFollowData::isDetectWall);
  t.Field("cullLayer", &SmoothFollowData::cullLayer);
  t.Field("useRotate", &SmoothFollowData::useRotate);
  // The unusual spelling is part of the reflected name, so correcting it here changes the key
  // under which the value is found. The member is an int, so it holds whole numbers.
  t.Field("rotateDiatance", &SmoothFollowData::rotateDiatance);
  t.Field("useOtherTarget", &SmoothFollowData::useOtherTarget);
  t.Field("isFristCamera", &SmoothFollowData::isFristCamera);
  t.Field("fieldOfView", &SmoothFollowData::fieldOfView);
}
