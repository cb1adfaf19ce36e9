#include "services/analytics/AnalyticsBackendSington.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"

AnalyticsBackendSington* AnalyticsBackendSington::Sington() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("AnalyticsBackendSington");
    instance = engine::Ref<AnalyticsBackendSington>(object->AddComponent<AnalyticsBackendSington>());
    engine::KeepAcrossLoads(object);
  }
  return instance.Get();
}

void AnalyticsBackendSington::Start() {
  service = engine::Analytics::Current();
  if (!service) return;
  // Each install its own id; the device store is the main loop's, so it is read here, not on the worker.
  userId = engine::Runtime::Current().GetDevice().DeviceUniqueIdentifier();
  service->CheckAndFixDependenciesAsync([this](engine::AnalyticsDependencyStatus status) {
    dependencyStatus = static_cast<int>(status);
    if (status == engine::AnalyticsDependencyStatus::Available)
      InitializeAnalyticsBackend();
    else
      engine::Log::Error("Analytics dependencies could not be resolved: " +
                         std::string(engine::AnalyticsDependencyStatusName(status)));
  });
}

void AnalyticsBackendSington::Update() {
  // A copy placed in a scene takes the place when none was made before it.
  if (!instance) instance = engine::Ref<AnalyticsBackendSington>(this);
}

void AnalyticsBackendSington::OnDestroy() {
  // The check's answer uses this object: it must have run before the object goes.
  if (service) service->WaitForCheck();
}

void AnalyticsBackendSington::InitializeAnalyticsBackend() {
  engine::Analytics* s = service ? service : engine::Analytics::Current();
  if (!s) return;
  engine::Log::Info("Enabling data collection.");
  s->SetAnalyticsCollectionEnabled(true);
  engine::Log::Info("Set user properties.");
  s->SetUserProperty(engine::AnalyticsNames::UserPropertySignUpMethod, "Google");
  s->SetUserId(userId);
  s->SetMinimumSessionDuration(std::chrono::seconds(10));
  s->SetSessionTimeoutDuration(std::chrono::minutes(30));
  analyticsBackendInitialized = true;
}
