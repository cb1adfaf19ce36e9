/*
 * Places the active children of targetRoot on circles in its local space. Update compares the
 * settings with their underscored copies and the active child count with the stored one, and calls
 * SetElementPosition on a difference. That method takes the children in order, turns the running
 * index into a circle and a place on it, derives radius, angle and position from those two, and
 * lets SetItem write the pose. Inactive children take no place, so the ones after them move up.
 */
#include "tools/utilities/SetPositionCircles.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"

void SetPositionCircles::Reflect(engine::TypeInfo& t) {
  t.Field("forwardAxis", &SetPositionCircles::forwardAxis);
  t.Field("targetRoot", &SetPositionCircles::targetRoot);
  t.Field("executeInEditModeFlag", &SetPositionCircles::executeInEditModeFlag);
  t.Field("circleAxis", &SetPositionCircles::circleAxis);
  t.Field("circleElementInitCount", &SetPositionCircles::circleElementInitCount);
  t.Field("circleElementCountOffset", &SetPositionCircles::circleElementCountOffset);
  t.Field("radiuSetting", &SetPositionCircles::radiuSetting);
  t.Field("radiuSettingBetweenCircle", &SetPositionCircles::radiuSettingBetweenCircle);
  t.Field("averangeRotationInSameCircle", &SetPositionCircles::averangeRotationInSameCircle);
  t.Field("rotationSetting", &SetPositionCircles::rotationSetting);
  t.Field("rotationSettingBetweenCircle", &SetPositionCircles::rotationSettingBetweenCircle);
  t.Field("positionSetting", &SetPositionCircles::positionSetting);
  t.Field("positionSettingBetweenCircle", &SetPositionCircles::positionSettingBetweenCircle);
  t.Method("SetElementPosition", &SetPositionCircles::SetElementPosition);
  t.Method("AuthoringSetUp", &SetPositionCircles::AuthoringSetUp);
}

// Counts by the child's own flag, the same test the layout uses, so the stored count matches the
// children that get places.
int SetPositionCircles::GetActiveCount(const engine::Transform* root) const {
  int n = 0;
  if (root)
    for (const engine::Transform* child : root->Children()) n += child->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// A new setting needs an entry here and in CacheSettingValues: missing here, its change goes
// unnoticed; missing there, the layout runs every frame after a change. Children are compared by
// number alone, so a new order with the same count does not trigger a layout.
bool SetPositionCircles::CheckSettingValuesChange() const {
  return forwardAxis != _forwardAxis || circleAxis != _circleAxis ||
         circleElementInitCount != _circleElementInitCount || circleElementCountOffset != _circleElementCountOffset ||
         radiuSetting != _radiuSetting || radiuSettingBetweenCircle != _radiuSettingBetweenCircle ||
         averangeRotationInSameCircle != _averangeRotationInSameCircle || rotationSetting != _rotationSetting ||
         rotationSettingBetweenCircle != _rotationSettingBetweenCircle || positionSetting != _positionSetting ||
         positionSettingBetweenCircle != _positionSettingBetweenCircle || GetActiveCount(targetRoot.Get()) != activeCount;
}

bool SetPositionCircles::CheckNeedSortPosition() const { return targetRoot && CheckSettingValuesChange(); }

void SetPositionCircles::CacheSettingValues() {
  _forwardAxis = forwardAxis;
  _circleAxis = circleAxis;
  _circleElementInitCount = circleElementInitCount;
  _circleElementCountOffset = circleElementCountOffset;
  _radiuSetting = radiuSetting;
  _radiuSettingBetweenCircle = radiuSettingBetweenCircle;
  _averangeRotationInSameCircle = averangeRotationInSameCircle;
  _rotationSetting = rotationSetting;
  _rotationSettingBetweenCircle = rotationSettingBetweenCircle;
  _positionSetting = positionSetting;
  _positionSettingBetweenCircle = positionSettingBetweenCircle;
  activeCount = GetActiveCount(targetRoot.Get());
}

void SetPositionCircles::Update() {
  if (CheckNeedSortPosition()) SetElementPosition();
}

// Sums a first value, k steps and the growth of the step, which adds up to z times k(k-1)/2. With
// s = (10, 2, 1) on circle 0 the places get 10, 12, 15, 19. The second vector, times c, is added
// to s beforehand: b.x = 5 makes circle 1 start at 15.
float SetPositionCircles::GetValue(int k, int c, const engine::Vector3& s, const engine::Vector3& b) {
  const float fc = static_cast<float>(c), fk = static_cast<float>(k);
  float v = (s.x + b.x * fc) + (s.y + b.y * fc) * fk;
  if (k >= 2) v += (s.z + b.z * fc) * (fk - 1) * fk / 2;
  return v;
}

// The part of GetValue beyond the first value, which GetInitValue supplies. Step 2 and growth 1 at
// k = 3 on circle 0 give 6 + 3 = 9; with a first value of 10 that makes 19.
float SetPositionCircles::GetOffsetValue(int k, int c, float valueInCircle, float increaseInCircle,
                                         float valueBetweenCircle, float increaseBetweenCircle) {
  float v = (c * valueBetweenCircle + valueInCircle) * k;
  if (k >= 2) v += (c * increaseBetweenCircle + increaseInCircle) * (k - 1) * k / 2.0f;
  return v;
}

float SetPositionCircles::GetInitValue(int, int c, float initValue, float offsetBetweenCircle) {
  return c * offsetBetweenCircle + initValue;
}

// Takes whole circles off the index until the rest fits. With a first count of 6 and an offset of
// 4, index 17 loses 6, then 10, and ends as place 1 on circle 2, which holds 14.
int SetPositionCircles::GetCircleIndexInfo(int& index, int firstCount, int countOffset, int& circleCount) {
  int c = 0;
  circleCount = firstCount;
  while (index >= circleCount) {
    // An empty circle takes nothing off the index, so the loop could not be trusted to end. With 6
    // and -3 the circles hold 6, 3 and 0, and index 9 gives -1.
    if (circleCount <= 0) return -1;
    index -= circleCount;
    ++c;
    circleCount = firstCount + c * countOffset;
  }
  return circleCount > 0 ? c : -1;
}

void SetPositionCircles::SetElementPosition() {
  engine::Transform* root = targetRoot.Get();
  if (!root) return;
  // The first circle needs room for at least one child, or no child could be placed.
  if (circleElementInitCount <= 0) circleElementInitCount = 1;
  // Cached after the correction above, so that the corrected count does not look like a change
  // next frame, and before the loop, so that an early return does not repeat the layout and its
  // error every frame.
  CacheSettingValues();
  int n = 0;
  for (engine::Transform* child : root->Children()) {
    if (!child->gameObject()->activeSelf()) continue;
    // GetCircleIndexInfo overwrites k with the place on the circle, while n keeps the running
    // count.
    int k = n++;
    int count = 0;
    const int c = GetCircleIndexInfo(k, circleElementInitCount, circleElementCountOffset, count);
    if (c < 0) {
      // A shrinking offset left a circle with no room: the children after it keep their places.
      engine::Log::Error("SetPositionCircles: a circle holds no children, " + std::to_string(n - 1) +
                             " children are laid out",
                         gameObject()->name());
      return;
    }
    float angle;
    // Even spacing uses just the x parts of the rotation settings and divides by the circle's
    // capacity, so a partly filled last circle leaves a gap. The step is in whole degrees: 8
    // places stand 45 apart, 7 stand 51 apart with 54 between the last and the first. The count is
    // above 0 here because c is not negative.
    if (averangeRotationInSameCircle)
      angle = rotationSetting.x + rotationSettingBetweenCircle.x * c + static_cast<float>((360 / count) * k);
    else
      angle = GetValue(k, c, rotationSetting, rotationSettingBetweenCircle);
    SetItem(child, circleAxis, GetValue(k, c, radiuSetting, radiuSettingBetweenCircle), angle,
            GetValue(k, c, positionSetting, positionSettingBetweenCircle), forwardAxis);
  }
}

// Writes the local pose: position runs along the circle's axis, radius and angle (in degrees) lie
// in the plane across it.
void SetPositionCircles::SetItem(engine::Transform* child, Axis axis, float radius, float angle, float position,
                                 Axis forward) {
  child->SetLocalPosition({});
  child->SetLocalRotation(engine::Quaternion::Identity());
  const float rad = angle * engine::Mathf::Deg2Rad;
  const float s = std::sin(rad), co = std::cos(rad);
  // Angle 0 lies on +Z for axis Y and on +Y for axes X and Z. Angle 90 lies on +X for axis Y, +Z
  // for axis X and -X for axis Z.
  switch (axis) {
    case Axis::Y:
      child->SetLocalPosition({radius * s, position, radius * co});
      child->SetLocalEulerAngles({0, angle, 0});
      break;
    case Axis::X:
      child->SetLocalPosition({position, radius * co, radius * s});
      child->SetLocalEulerAngles({angle - 90, 0, -90});
      break;
    case Axis::Z:
      child->SetLocalPosition({-radius * s, radius * co, position});
      child->SetLocalEulerAngles({angle + 90, -90, -90});
      // Half a turn about the child's own Y axis reverses the direction of its Z axis.
      child->Rotate(engine::Vector3::Up(), 180, engine::Space::Self);
      break;
    // An unknown axis leaves the child at the root's origin, with the rotation reset above.
    default:
      engine::Log::Error("Unknow Axis " + engine::EnumName(axis), gameObject()->name());
      child->SetLocalPosition({});
      break;
  }
  // The pose so far is laid out for a child whose front is Z. A quarter turn brings its Y or X
  // axis to where Z pointed. These turns are relative, so they rely on the rotation being set
  // outright above; otherwise each new layout would add another.
  if (forward == Axis::Y) child->Rotate(engine::Vector3::Right(), 90, engine::Space::Self);
  if (forward == Axis::X) child->Rotate(engine::Vector3::Down(), 90, engine::Space::Self);
}
