#pragma once
// The free-mode lock: the free mode opens once the stars earned on the first 30 levels reach the number the
// player record asks for, and then stays open for good ("FreeModeLock" 0).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class FreeModeLockInfo : public engine::Behaviour {
  ENGINE_TYPE(FreeModeLockInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* kPrefKey = "FreeModeLock";
  static constexpr int kCountedLevels = 30;

  std::vector<engine::Ref<engine::Text>> destStarNumber;
  std::vector<engine::Ref<engine::Text>> nowStarNumber;

  void Start() override { SetStarNumberShow(); }
  // True while the free mode is locked; unlocks it for good once the stars suffice.
  static bool FreeModelock();
  static int GetCareerModeStarNumber();
  void SetStarNumberShow();
};
