#pragma once
// Small helpers shared by the two files of CarParkGameRule (start and clock; completion and results).
#include <functional>
#include <memory>
#include <string>

#include "core/data/DataStoreExtensions.h"
#include "core/data/ModeDataData.h"
#include "engine/tween/Tween.h"
#include "missions/rule/CarParkGameRule.h"

namespace carpark_rule {
inline bool RecordExists(const std::string& key) { return DataStoreExtensions::Store().Find(key) != nullptr; }

inline bool IsCareer(const std::shared_ptr<ModeDataData>& mode) {
  return mode && mode->Key == engine::EnumName(ModeDataDataKeys::Mode_ForkliftCareer);
}

// Delayed calls on real time that die with the controller.
inline void RealDelay(CarParkGameRule* rule, float seconds, std::function<void(CarParkGameRule&)> action) {
  engine::Tween::DelayedCall(
      seconds,
      [self = engine::Ref<CarParkGameRule>(rule), action = std::move(action)] {
        if (self) action(*self);
      },
      true)
      ->SetTarget(rule);
}

inline std::string WholeSeconds(float seconds) { return std::to_string(static_cast<int>(seconds)); }
}  // namespace carpark_rule
