/*
 * Holds the settings and state of one flight and picks the tick that advances it. Start and
 * ReStart both launch StartMove; after that one of the three update methods, chosen by UpdateIn,
 * passes its time step to Move. The other two do nothing, so the object is not moved twice in a
 * frame.
 */
#pragma once
// Moves the flying gift along a spline at a constant speed from a start fraction, and raises its end event when the
// fraction reaches 0.99. Only the position changes; the object keeps its rotation.
#include "engine/core/Vector3.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/spline/Spline.h"

class FlyFollowSpline : public engine::Behaviour {
  ENGINE_TYPE(FlyFollowSpline, engine::Behaviour)
 public:
  enum class UpdateType { Update = 0, LateUpdate = 1, FixedUpdate = 2 };
  ENGINE_NESTED_ENUM(UpdateType, Update, LateUpdate, FixedUpdate)

  static void Reflect(engine::TypeInfo& t);

  // True when the spline's results must be turned from its local space into world space.
  bool needTransformPointFlag = true;
  engine::Ref<engine::Spline> Spline;
  engine::SplineClamping Clamping = engine::SplineClamping::Clamp;
  // The fraction of the spline where each flight starts, 0 being its beginning.
  float InitialF = 0;
  float Speed = 0;
  bool Forward = true;
  UpdateType UpdateIn = UpdateType::Update;
  float mTF = 0;
  // Set by StartMove once the spline is ready, cleared at the end; Move does nothing while it is
  // false.
  bool isMoving = false;
  engine::Ref<engine::Transform> mTransform;
  engine::Vector3 targetPos, targetTan, targetUp;
  engine::AuthoredEvent<> overEvents;

  float TF() const { return mTF; }
  void TF(float value) { mTF = value; }
  int Dir() const { return Forward ? 1 : -1; }
  // Just the sign counts, and 0 means forward.
  void Dir(int value) { Forward = value >= 0; }

  void Start() override { ReStart(); }
  void ReStart() { StartCoroutine(StartMove()); }
  engine::Routine StartMove();
  void MoveOver();
  void Update() override {
    if (UpdateIn == UpdateType::Update) Move(engine::Time::deltaTime());
  }
  void LateUpdate() override {
    if (UpdateIn == UpdateType::LateUpdate) Move(engine::Time::deltaTime());
  }
  void FixedUpdate() override {
    // The fixed step is used here so that the distance matches this tick, not the frame.
    if (UpdateIn == UpdateType::FixedUpdate) Move(engine::Time::fixedDeltaTime());
  }
  void getInterpolatedSourcePosition(const engine::Spline& spline, float tf, engine::Vector3& position,
                                     engine::Vector3& tangent, engine::Vector3& up) const;
  void InitPosAndRot();

 private:
  void Move(float seconds);
};
