#pragma once
// Keeps only the newest copy of the analytics tracker object it sits on: each new copy renames itself with its
// creation number, and renames and destroys the copy that held the place before it.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class KeepAnalyticsTrackerSingle : public engine::Behaviour {
  ENGINE_TYPE(KeepAnalyticsTrackerSingle, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() {
    KeepAnalyticsTrackerSingleInstance = {};
    count = 0;
  }

  static inline engine::Ref<KeepAnalyticsTrackerSingle> KeepAnalyticsTrackerSingleInstance;
  static inline int count = 0;
  engine::Ref<KeepAnalyticsTrackerSingle> nowInstance;

  void Awake() override { CheckAnalyticsTrackerSingle(); }
  void Update() override { nowInstance = KeepAnalyticsTrackerSingleInstance; }
  void CheckAnalyticsTrackerSingle();
};
