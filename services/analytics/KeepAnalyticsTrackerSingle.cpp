/*
 * Hands the single place to the latest caller, the reverse of a singleton that keeps its first
 * copy.
 */
#include "services/analytics/KeepAnalyticsTrackerSingle.h"

#include "engine/object/GameObject.h"

void KeepAnalyticsTrackerSingle::Reflect(engine::TypeInfo& t) {
  t.Field("nowInstance", &KeepAnalyticsTrackerSingle::nowInstance);
}

void KeepAnalyticsTrackerSingle::CheckAnalyticsTrackerSingle() {
  ++count;
  gameObject()->SetName(gameObject()->name() + "_" + std::to_string(count));
  KeepAnalyticsTrackerSingle* holder = KeepAnalyticsTrackerSingleInstance.Get();
  // Without the second test, a repeated call on the holder would destroy its own object.
  if (holder && holder != this) {
    holder->gameObject()->SetName(holder->gameObject()->name() + "_Destroyed");
    engine::Destroy(holder->gameObject());
  }
  KeepAnalyticsTrackerSingleInstance = this;
}
