#include "rewards/AchievementManager.h"

#include "core/data/AchievementData.h"
#include "core/data/DataStoreExtensions.h"
#include "engine/object/Find.h"

AchievementManager* AchievementManager::GetSington() {
  if (!sington) sington = engine::FindObjectOfType<AchievementManager>();
  if (!sington) sington = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
  return sington.Get();
}

void AchievementManager::StoreValue_SpendCashNumber(int addNumber) {
  if (auto record = DataStoreExtensions::TryGetCustom<AchievementData>("Achievement11"))
    record->nowValue(record->nowValue() + static_cast<float>(addNumber));
}
