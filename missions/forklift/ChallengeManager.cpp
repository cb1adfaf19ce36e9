/*
 * Holds the flags of one box at a time: freshBool points it at a box and resets them, and
 * isSuccessAddTime reads them. Outside the forklift challenge getSinton creates nothing and can
 * return null, so callers have to check.
 */
#include "missions/forklift/ChallengeManager.h"

#include "core/hub/ModeInfo.h"
#include "engine/core/Log.h"

void ChallengeManager::Reflect(engine::TypeInfo& t) {
  t.Field("targetBox", &ChallengeManager::targetBox);
  t.Field("boxisGround", &ChallengeManager::boxisGround);
  t.Field("carisInTimeBox", &ChallengeManager::carisInTimeBox);
  t.Field("boxIsInTimeBox", &ChallengeManager::boxIsInTimeBox);
}

ChallengeManager* ChallengeManager::getSinton() {
  if (!sinton && ModeInfo::GetSington()->nowModeType() == ModeDataDataKeys::Mode_ForkliftChallenge)
    sinton =
        engine::Ref<ChallengeManager>(engine::GameObject::Create("ChallengeManager")->AddComponent<ChallengeManager>());
  return sinton.Get();
}

// A new box starts as off the ground with the car inside, so success needs both flags to change.
void ChallengeManager::freshBool(engine::GameObject* obj) {
  targetBox = engine::Ref<engine::GameObject>(obj);
  boxisGround = false;
  carisInTimeBox = true;
  boxIsInTimeBox = true;
}

bool ChallengeManager::isSuccessAddTime() {
  if (!boxisGround || carisInTimeBox) return false;
  engine::Log::Info("add time success!!!");
  return true;
}
