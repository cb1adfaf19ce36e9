#include "services/RatemeLevelHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/SceneManager.h"

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("RatemeLevelHandler");
    engine::KeepAcrossLoads(object);
    instance = engine::Ref<RatemeLevelHandler>(object->AddComponent<RatemeLevelHandler>());
  }
  return instance.Get();
}

std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
  return text;
}

std::vector<std::string> RatemeLevelHandler::String2List(const std::string& text) {
  std::vector<std::string> list;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    list.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (!list.empty() && list.front().empty()) list.erase(list.begin());
  return list;
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
  nowLevelIds = String2List(engine::Preferences::GetString(nowLevelPrefsKey, ""));
  if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
    engine::Log::Info(" Already have target ID : " + levelId);
    return;
  }
  nowLevelIds.push_back(levelId);
  engine::Preferences::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, const std::function<void()>& callBack) {
  CompleteLevelWithoutDialog(levelId);
  if (callBack) callBack();
}
