#pragma once
// Counts distinct completed levels towards the rating prompt; kept across scenes. The prompt itself is not shown
// yet, so completing a level calls back at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class RatemeLevelHandler : public engine::Behaviour {
  ENGINE_TYPE(RatemeLevelHandler, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";

  static RatemeLevelHandler* GetInstance();
  static RatemeLevelHandler* Instance() { return GetInstance(); }
  static RatemeLevelHandler* UnSafeInstance() { return instance.Get(); }

  std::vector<std::string> nowLevelIds;

  void CompleteLevelWithoutDialog(const std::string& levelId);
  void CompleteLevel(const std::string& levelId, const std::function<void()>& callBack);

  static std::string List2String(const std::vector<std::string>& list);
  static std::vector<std::string> String2List(const std::string& text);

 private:
  static inline engine::Ref<RatemeLevelHandler> instance;
};
