/*
 * Ties a banner lock to the component's enabled state: the two auto flags decide whether enabling
 * locks and disabling unlocks, with the component's own object as the lock item handed to
 * SDKManager.
 */
#include "services/ads/BannerToggler.h"

#include "services/ads/SDKManager.h"

void BannerToggler::Reflect(engine::TypeInfo& t) {
  t.Field("autoLockBanner", &BannerToggler::autoLockBanner);
  t.Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner);
  // The cast picks the overload without arguments.
  t.Method("LockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::LockBanner));
  t.Method("UnLockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::UnLockBanner));
}

void BannerToggler::OnEnable() {
  if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
  if (autoUnLockBanner) UnLockBanner();
}

void BannerToggler::LockBanner(engine::GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(engine::GameObject* item) { SDKManager::UnLockBanner(item); }
