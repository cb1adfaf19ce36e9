#pragma once
// The running level as the city's weather reads it. The level controller belongs to the missions library, which
// sits above the city and registers it at start; until then no level runs.
#include <memory>

#include "core/data/LevelDataData.h"

class IRunningLevel {
 public:
  virtual ~IRunningLevel() = default;
  // The running level's record (in the career, the current wave's); nullptr when no level runs.
  virtual std::shared_ptr<LevelDataData> CurrentLevelData() const = 0;

  static const IRunningLevel* Registered() { return registered_; }
  static void Register(const IRunningLevel* level) { registered_ = level; }

 private:
  static inline const IRunningLevel* registered_ = nullptr;
};
