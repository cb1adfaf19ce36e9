#pragma once
// A small holder of the challenge's time-box flags; it exists only in the forklift challenge.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ChallengeManager : public engine::Behaviour {
  ENGINE_TYPE(ChallengeManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> targetBox;
  bool boxisGround = false;
  bool carisInTimeBox = false;
  bool boxIsInTimeBox = false;

  // The alive instance; in the challenge a new object "ChallengeManager" carrying one when there is none.
  static ChallengeManager* getSinton();
  void freshBool(engine::GameObject* obj);
  bool isSuccessAddTime();

 private:
  static inline engine::Ref<ChallengeManager> sinton;
};
