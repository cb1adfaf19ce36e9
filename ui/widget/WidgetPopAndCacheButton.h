#pragma once
// A button that takes the whole widget stack away into a cache and brings it back. The cache is static: it outlives
// the scene, so a later scene's back button can restore it.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/widget/WidgetData.h"

class WidgetPopAndCacheButton : public engine::Behaviour {
  ENGINE_TYPE(WidgetPopAndCacheButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Bottom entry first.
  static inline std::vector<WidgetPushData> cacheWidgets;
  engine::Ref<engine::Button> button;

  void Start() override;
  void OnDestroy() override;
  void OnButtonClick();
  void Reset();

  static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }
  static void CacheWidgets();
  // True when the cache is not empty and the stack is; with pushCache the cache is pushed whatever the answer.
  static bool CheckPushCacheWidgets(bool pushCache);
  static void PushCacheWidgets();

 private:
  int listener_ = 0;
};
