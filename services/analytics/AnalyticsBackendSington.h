#pragma once
// The analytics backend's object, kept across scenes: on its first frame it starts the analytics service's check,
// and when the service is available switches collection on and sets the user and session settings. The check
// answers on the service's worker thread, which writes only the two fields below (atomic) and the service's own
// settings.
#include <atomic>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class AnalyticsBackendSington : public engine::Behaviour {
  ENGINE_TYPE(AnalyticsBackendSington, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  // The one instance; made (and kept across scenes) when there is none.
  static AnalyticsBackendSington* Sington();
  static void ResetStatics() { instance = {}; }

  std::atomic<int> dependencyStatus{static_cast<int>(engine::AnalyticsDependencyStatus::UnavailableOther)};
  std::atomic<bool> analyticsBackendInitialized{false};

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void InitializeAnalyticsBackend();

 private:
  static inline engine::Ref<AnalyticsBackendSington> instance;
  engine::Analytics* service = nullptr;
  std::string userId;  // read on the main loop, used by the worker
};
