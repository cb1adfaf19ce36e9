/*
 * Moves an object along a chain of splines by keeping one running distance from the start of the
 * chain. BeginAction joins the splines end to end, starting at the object's position, and measures
 * them. Each Update then advances `totalCurrentPathLength` and turns it into a world position
 * through GetPositonInPathByDistance, which relies on LocalDistance to find the spline. When the
 * distance reaches `totalPathLength`, EndAction stops the drive and runs the callback.
 */
#include "vehicles/ai/VehiclePathAI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/spline/SplineControlPoint.h"

void VehiclePathAI::Reflect(engine::TypeInfo& t) {
  t.Field("maxMoveSpeed", &VehiclePathAI::maxMoveSpeed);
  t.Field("moveSpeedAccelerate", &VehiclePathAI::moveSpeedAccelerate);
  t.Field("pathSplines", &VehiclePathAI::pathSplines);
  t.Field("backwardFlagList", &VehiclePathAI::backwardFlagList);
  t.Field("rotationLerpValue", &VehiclePathAI::rotationLerpValue);
  t.Method("EndAction", &VehiclePathAI::EndAction);
  t.Method("ReFreshPaths", &VehiclePathAI::ReFreshPaths);
  t.Method("RecaculatePath", &VehiclePathAI::RecaculatePath);
}

void VehiclePathAI::Start() {
  myTransform = engine::Ref<engine::Transform>(transform());
  // A helper object that turns a direction into a rotation: Update sets its forward axis and reads
  // its rotation back.
  auto* target = engine::GameObject::Create("TargetRotationTransform");
  target->transform()->SetParent(transform(), false);
  targetRotationTransform = engine::Ref<engine::Transform>(target->transform());
}

// The point where travel enters spline `i`, which is its last control point when the spline is
// driven backward. Null for a bad index or a missing spline.
engine::Transform* VehiclePathAI::StartPoint(size_t i) const {
  engine::Spline* s = i < pathSplines.size() ? pathSplines[i].Get() : nullptr;
  if (!s) return nullptr;
  engine::SplineControlPoint* p = Backward(i) ? s->LastVisibleControlPoint() : s->FirstVisibleControlPoint();
  return p ? p->transform() : nullptr;
}

engine::Transform* VehiclePathAI::EndPoint(size_t i) const {
  engine::Spline* s = i < pathSplines.size() ? pathSplines[i].Get() : nullptr;
  if (!s) return nullptr;
  engine::SplineControlPoint* p = Backward(i) ? s->FirstVisibleControlPoint() : s->LastVisibleControlPoint();
  return p ? p->transform() : nullptr;
}

void VehiclePathAI::ReFreshPaths() {
  for (auto& s : pathSplines)
    if (s) s->Refresh();
}

// Moves the start of each spline onto the end of the one before it, working from the front so that
// the first spline stays where it is. `i + 1 < size` also holds for an empty list, where `size -
// 1` would wrap round.
void VehiclePathAI::RecaculatePath() {
  for (size_t i = 0; i + 1 < pathSplines.size(); ++i) {
    engine::Transform* end = EndPoint(i);
    engine::Transform* next = StartPoint(i + 1);
    if (end && next) next->SetPosition(end->position());
    ReFreshPaths();
  }
}

float VehiclePathAI::RecaculatePathTotalLength() {
  totalPathLength = 0;
  for (auto& s : pathSplines)
    if (s) totalPathLength += s->Length();
  return totalPathLength;
}

void VehiclePathAI::BeginAction(std::function<void()> callback) {
  actionCallback = std::move(callback);
  // With nothing to drive, the action ends at once and the callback still runs.
  if (pathSplines.empty()) {
    EndAction();
    return;
  }
  currentIndex = 0;
  moveSpeed = 0;
  inAction = true;
  totalCurrentPathLength = 0;
  ReFreshPaths();
  // Pulls the start of the chain to the object, so the drive begins without a jump. This changes
  // the first spline's shape, so the refresh, joining and measuring have to come after it.
  if (engine::Transform* start = StartPoint(0)) start->SetPosition(transform()->position());
  ReFreshPaths();
  RecaculatePath();
  RecaculatePathTotalLength();
}

void VehiclePathAI::EndAction() {
  inAction = false;
  // Moved out before the call, so a callback that starts another drive can store its own without
  // it being cleared here.
  auto callback = std::move(actionCallback);
  actionCallback = nullptr;
  if (callback) callback();
}

// For splines of 10 and 5 m, a distance of 12 uses up the first and leaves 2 m on index 1; if that
// one is driven backward, the result is 5 - 2 = 3. A distance of exactly 10 falls at the beginning
// of the second. Distances outside the chain are clamped to its ends.
float VehiclePathAI::LocalDistance(float distance, int& index) const {
  float d = std::clamp(distance, 0.0f, totalPathLength);
  index = 0;
  const int count = static_cast<int>(pathSplines.size());
  for (int i = 0; i < count; ++i) {
    engine::Spline* s = pathSplines[static_cast<size_t>(i)].Get();
    const float length = s ? s->Length() : 0;
    index = i;
    if (d < length || i == count - 1) {
      d = std::min(d, length);
      return Backward(static_cast<size_t>(i)) ? length - d : d;
    }
    d -= length;
  }
  return 0;
}

engine::Vector3 VehiclePathAI::GetPositonInPathByDistance(float distance, int& index) const {
  const float local = LocalDistance(distance, index);
  engine::Spline* s =
      index < static_cast<int>(pathSplines.size()) ? pathSplines[static_cast<size_t>(index)].Get() : nullptr;
  // With an empty list or a missing spline the object's own position is returned, so it stays put.
  return s ? s->ToWorldPosition(s->InterpolateByDistance(local)) : transform()->position();
}

void VehiclePathAI::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Return))
    BeginAction([] { engine::Log::Info("Reverse " + engine::FieldTraits<float>::ToText(engine::Time::deltaTime())); });
  if (!inAction) return;
  // The small tolerance keeps rounding in the summed lengths from holding up the end.
  if (totalCurrentPathLength >= totalPathLength - 0.01f) {
    EndAction();
    return;
  }
  const float dt = engine::Time::deltaTime();
  ReFreshPaths();
  // After the sign flip at the bottom, the speed passes through zero on its way to the new target:
  // from 4 to -4 at 2 m/s per second takes two seconds to stop and two more to regain speed.
  moveSpeed = engine::Mathf::MoveTowards(moveSpeed, maxMoveSpeed, moveSpeedAccelerate * dt);
  // The travel direction: 0.2 m ahead along the spline holding the current distance, in its travel sense.
  int index = 0;
  const engine::Vector3 here = GetPositonInPathByDistance(totalCurrentPathLength, index);
  int aheadIndex = 0;
  const engine::Vector3 ahead = GetPositonInPathByDistance(totalCurrentPathLength + 0.2f, aheadIndex);
  engine::Vector3 direction = ahead - here;
  // Near the end of the chain both samples are clamped to the same point, and a direction of
  // almost no length cannot be normalised. The rotation is then left alone.
  if (direction.SqrMagnitude() > 1e-10f && targetRotationTransform) {
    // The forward axis is pointed against the direction of travel.
    targetRotationTransform->SetForward(direction.Normalized() * -1.0f);
    // Closes a share of the remaining turn each frame: 5 * 0.02 s is a tenth.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), targetRotationTransform->rotation(),
                                                       rotationLerpValue * dt));
  }
  // The magnitude is used, so progress along the chain grows whichever sign the speed has.
  currentMoveLengthOffset = std::fabs(moveSpeed) * dt;
  totalCurrentPathLength += currentMoveLengthOffset;
  // Also stores the spline now reached in `currentIndex`, which the direction check below reads.
  transform()->SetPosition(GetPositonInPathByDistance(totalCurrentPathLength, currentIndex));
  const bool backward = Backward(static_cast<size_t>(std::max(currentIndex, 0)));
  if ((backward && maxMoveSpeed > 0) || (!backward && maxMoveSpeed < 0)) maxMoveSpeed = -maxMoveSpeed;
}
