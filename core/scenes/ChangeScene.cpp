/*
 * Runs a scene change behind a full-screen texture. StartChange creates the cover object and gives
 * it the target scene and speed. Update then raises the opacity to 1, loads the scene and lowers
 * the opacity until the object destroys itself, while OnGUI draws the current state. The object
 * has to survive the load, because the second half of the fade runs in the new scene.
 */
#include "core/scenes/ChangeScene.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/GUI.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

void ChangeScene::Reflect(engine::TypeInfo& t) {
  t.Field("image", &ChangeScene::image);
  t.Field("nowalpha", &ChangeScene::nowalpha);
  t.Field("addtime", &ChangeScene::addtime);
  t.Field("isOut", &ChangeScene::isOut);
  t.Field("loadName", &ChangeScene::loadName);
}

void ChangeScene::StartChange(const std::string& sceneName, float speed) {
  // A change to a scene the game does not have would cover the screen and never lift.
  if (engine::SceneManager::BuildIndexOf(sceneName) < 0) {
    engine::Log::Error("No scene \"" + sceneName + "\" in the build list: the scene change is not started");
    return;
  }
  if (engine::GameObject::Find("changer")) return;
  auto changer = engine::Resources::Load<engine::Template>("changer");
  if (!changer) return;  // the missing resource is reported by the loader
  engine::GameObject* instance = engine::Instantiate(changer);
  if (!instance) return;
  engine::KeepAcrossLoads(instance);
  // The name is what the Find above looks for, so further requests are ignored until the fade-out
  // has ended too.
  instance->SetName("changer");
  if (auto* change = instance->GetComponent<ChangeScene>()) {
    // The speed must be above zero, or the opacity never reaches 1 and the load never comes.
    change->addtime = speed;
    change->loadName = sceneName;
  } else {
    engine::Log::Error("The resource \"changer\" has no ChangeScene", "changer");
    // Left alive, the object would keep its name and block later changes.
    engine::Destroy(instance);
  }
}

// Without this the first step would count from 0: 60 seconds after startup at speed 5 it would be
// 300, and the cover would be opaque at once.
void ChangeScene::Awake() { lastTime = engine::Time::realtimeSinceStartup(); }

void ChangeScene::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  // Real time keeps the fade moving while the time scale is 0. At speed 5 each direction takes 0.2
  // seconds.
  const float d = (now - lastTime) * addtime;
  if (isOut) {
    nowalpha += d;
    if (nowalpha >= 1.0f) {
      nowalpha = 1.0f;
      // Cleared in the same step as the load, so the load is requested once.
      isOut = false;
      engine::Scene* active = engine::SceneManager::GetActiveScene();
      lastSceneName = active ? active->name() : std::string();
      engine::Tween::KillAll();
      engine::SceneManager::LoadScene(loadName);
    }
  } else {
    nowalpha -= d;
    if (nowalpha <= 0.0f) engine::Destroy(gameObject());
  }
  lastTime = now;
}

void ChangeScene::OnGUI() {
  // Colour and depth are GUI-wide settings, so they are put back after drawing.
  const engine::Color previous = engine::GUI::color();
  const int previousDepth = engine::GUI::depth();
  engine::GUI::SetDepth(0);
  engine::GUI::SetColor(engine::Color(1, 1, 1, nowalpha));
  engine::GUI::DrawTexture(
      engine::Rect(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
      image);
  engine::GUI::SetColor(previous);
  engine::GUI::SetDepth(previousDepth);
}
