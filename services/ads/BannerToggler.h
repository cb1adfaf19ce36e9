#pragma once
// A banner lock: a panel that must not be covered hides the network banner while it locks.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class BannerToggler : public engine::Behaviour {
  ENGINE_TYPE(BannerToggler, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool autoLockBanner = false;
  bool autoUnLockBanner = false;

  void OnEnable() override;
  void OnDisable() override;
  void LockBanner() { LockBanner(gameObject()); }
  void UnLockBanner() { UnLockBanner(gameObject()); }
  static void LockBanner(engine::GameObject* item);
  static void UnLockBanner(engine::GameObject* item);
};
