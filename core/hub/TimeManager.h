#pragma once
// The one owner of the engine's time scale. It keeps the scale the game wants apart from the freeze locks that
// overlays hold: while any lock is held the engine runs at 0, and the wanted scale comes back by itself in the first
// frame without a lock. Kept across scene loads.
#include <mutex>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class TimeManager : public engine::Behaviour {
  ENGINE_TYPE(TimeManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The instance, made on first use (a manager already in a scene is taken first).
  static TimeManager* GetInstance();
  static TimeManager* Instance() { return GetInstance(); }
  // The instance or none; never makes one.
  static TimeManager* UnSafeInstance() { return instance.Get(); }

  // 0 while a lock is held, else the wanted scale.
  static float scale();
  // Stores the wanted scale; the engine takes it at once unless a lock is held.
  static void scale(float value);
  static bool IsTimeFreeze() { return scale() <= 0.001f; }

  static void FreezeTime(engine::GameObject* item);
  // Ignored while no instance exists.
  static void UnFreezeTime(engine::GameObject* item);
  static int lockTimeFreezeItemsCount();
  bool WillBeDestroyed() const { return willDestroy; }

  void Awake() override;
  virtual void Init();
  void Update() override;

  static inline bool dontDestroyOnLoad = true;

  float preTimeScale = 1.0f;
  std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;
  bool initialised = false;
  bool willDestroy = false;

 private:
  static inline engine::Ref<TimeManager> instance;
  // Guards the making of the instance.
  static std::recursive_mutex instanceLock;
};
