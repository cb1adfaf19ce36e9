/*
 * Ties a freeze lock to the enabling and disabling of a component. Each event tests its own flag
 * or the scene keywords, then hands the component's object to TimeManager as the key of the lock.
 */
#include "core/hub/TimeFreezer.h"

#include <algorithm>
#include <cctype>

#include "core/hub/TimeManager.h"
#include "engine/scene/SceneManager.h"

namespace {
std::string Upper(std::string text) {
  // toupper is undefined for negative char values, so each byte goes in as unsigned char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}
}  // namespace

void TimeFreezer::Reflect(engine::TypeInfo& t) {
  t.Field("alwaysFreeze", &TimeFreezer::alwaysFreeze);
  t.Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze);
  t.Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords);
  t.Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime));
  t.Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
}

void TimeFreezer::OnEnable() {
  if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

// The two flags are independent: with alwaysFreeze alone and no keyword matching, the lock
// outlives the disable.
void TimeFreezer::OnDisable() {
  if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

void TimeFreezer::FreezeTime() { FreezeTime(gameObject()); }
void TimeFreezer::UnFreezeTime() { UnFreezeTime(gameObject()); }
void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }

bool TimeFreezer::CheckSceneKeywords() const {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  const std::string sceneName = Upper(active ? active->name() : std::string());
  // An empty keyword is found at position 0, so it matches whatever the scene is called.
  return std::any_of(freezeTimeSceneKeywords.begin(), freezeTimeSceneKeywords.end(),
                     [&](const std::string& k) { return sceneName.find(Upper(k)) != std::string::npos; });
}
