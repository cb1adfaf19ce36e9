#pragma once
// The analytics backend's object, kept across scenes. No analytics service is wired in yet, so it holds no state;
// the facade makes it first so a backend has its place in the start-up order.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class AnalyticsBackendSington : public engine::Behaviour {
  ENGINE_TYPE(AnalyticsBackendSington, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static AnalyticsBackendSington* Sington();
  static void ResetStatics() { instance = {}; }

 private:
  static inline engine::Ref<AnalyticsBackendSington> instance;
};
