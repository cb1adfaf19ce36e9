#pragma once
// The trigger on the forks that takes a box: it snaps the box onto `fixPosition` with a short move and turn,
// stops the forklift and marks the box as carried; a box leaving marks it free again. After each take or release
// it ignores boxes for `waitTime` seconds. A box that slid off during that pause is released when it ends.
// While the box is moved onto the forks it passes through the forklift and stays kinematic, so a take at any fork
// height or speed never pushes the forklift or throws the box; a second box bumped while one is carried is left.
// Afterwards the forks hold the box where it sits on them, through any turn, until something else bears it (a
// table, a stand, the ground, a flatbed): there it is given back to the physics, so lowered forks set it down and
// back out from under it.
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/forklift/ForkliftBox.h"

class ForkliftMode;

class ForkliftGoodPositionFix : public engine::Behaviour {
  ENGINE_TYPE(ForkliftGoodPositionFix, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Color AreaColor = engine::Color::Green();
  engine::Ref<engine::Transform> fixPosition;
  bool canUse = true;
  float waitTime = 1;
  float times = 1;
  engine::Ref<ForkliftBox> forkliftBox;
  engine::Ref<ForkliftMode> forkliftMode;
  bool forceStopVehicle = true;
  engine::Ref<engine::Rigidbody> parentRigidbody;
  engine::Ref<engine::GameObject> target;

  void SetStored(engine::GameObject* box);
  void SetUnStored(engine::GameObject* box);
  void KillFixTween();
  void SetisKinematicFalse();

  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // The box a collider belongs to, when the collider is tagged as one.
  static ForkliftBox* BoxOf(engine::Collider* other);
  // False for the exits our physics reports when the collider inside goes away rather than moves out: it was
  // switched off or destroyed, or its box lost its body (frozen onto an area).
  static bool IsRealExit(engine::Collider* other);

 private:
  ForkliftMode* Mode();
  void SetAreaBlink(int colorId, bool on);
  void Release(ForkliftBox* leaving);
  bool Carrying() const;
  // The box and the forklift pass through each other (or meet again).
  void KeepApart(engine::GameObject* box, bool apart);
  // The end of the move onto the forks (run out or cut short): the forks hold the box from then on.
  void EndSnap();
  // Holding: the box rides where it sits on the forks while nothing else bears it.
  void Hold();
  void LetGo(bool giveToPhysics);
  // Something other than the forklift under the box's base, within `gap` metres.
  bool Borne(engine::GameObject* box, float gap) const;

  bool modeSearched_ = false;
  // Box colliders inside the trigger now, whatever the cool-down.
  std::vector<engine::Ref<engine::Collider>> inside_;
  // The box being moved onto the forks, and the forklift's colliders it passes through meanwhile.
  engine::Ref<engine::GameObject> snapping_;
  std::vector<std::pair<engine::Ref<engine::Collider>, engine::Ref<engine::Collider>>> apart_;
  engine::Ref<ForkliftBox> held_;
  bool holding_ = false;  // held by the forks (kinematic), else resting on what bears it
  engine::Vector3 heldAt_;
  engine::Quaternion heldTurn_;
};
