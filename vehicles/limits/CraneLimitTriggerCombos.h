#pragma once
// The six limit plates around one guarded box (the hook, or a cargo): input that would move the box towards a
// touched plate is zeroed. A group may miss plates; every operation skips the missing ones.
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/limits/CraneLimitTrigger.h"

class CraneLimitTriggerCombos : public engine::Behaviour {
  ENGINE_TYPE(CraneLimitTriggerCombos, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<CraneLimitTrigger> forward, backward, left, right, up, down;
  engine::Vector3 limitSize;                  // width x, height y, length z of the guarded box
  engine::Vector2 limitInterval{0.1f, 0.1f};  // x: gap between box and plate, y: plate thickness
  bool inReverse = false;                     // forward/backward and left/right swapped

  // (body, arm) and (stretch, cord) pairs; true when a component was zeroed.
  bool ClampBodyRotationInput(engine::Vector2& sourceInput);
  bool ClampStretchInput(engine::Vector2& sourceInput);
  void ResetTrigger();
  void ClearTriggerColliderList();
  void ClearLimitTrigger(CraneLimitTrigger* trigger);
  void ClearLimitTriggerUp() { ClearLimitTrigger(up.Get()); }
  void ClearLimitTriggerDown() { ClearLimitTrigger(down.Get()); }
  bool LimitFlag();
  void SetInverDiretion(bool flag);

  // Authoring: the plates are the direct children "Forward" ... "Down"; the size follows from where they stand.
  void SearchChildLimitTrigger();
  CraneLimitTrigger* FindLimitTrigger(std::string_view childName);
  void GetTriggerCombosSize();
  void SetTriggerCombosSize();

 private:
  static bool Touched(const engine::Ref<CraneLimitTrigger>& plate);
};
