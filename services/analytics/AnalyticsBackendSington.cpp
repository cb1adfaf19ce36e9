#include "services/analytics/AnalyticsBackendSington.h"

#include "engine/object/GameObject.h"

AnalyticsBackendSington* AnalyticsBackendSington::Sington() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("AnalyticsBackendSington");
    engine::KeepAcrossLoads(object);
    instance = engine::Ref<AnalyticsBackendSington>(object->AddComponent<AnalyticsBackendSington>());
  }
  return instance.Get();
}
