/*
 * Passes a scene change through an intermediate scene: the static loadName carries the target
 * across the load, and the controller there picks it up. Asynchronous mode starts the load after a
 * delay and copies its progress to the text and image; otherwise a countdown fills the image and
 * ends in a fade.
 */
#include "core/scenes/Loading.h"

#include "core/hub/TimeManager.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/FadeEffect.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"

void Loading::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &Loading::keepTime);
  t.Field("isAsync", &Loading::isAsync);
  t.Field("LoadingText", &Loading::LoadingText);
  t.Field("LoadingImage", &Loading::LoadingImage);
  t.Method("StartLoadScene", &Loading::StartLoadScene);
}

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
  // The loading scene would wait for ever on a scene the game does not have.
  if (engine::SceneManager::BuildIndexOf(sceneName) < 0) {
    engine::Log::Error("No scene \"" + sceneName + "\" in the build list: it is not loaded");
    return;
  }
  loadName = sceneName;
  ChangeScene::StartChange(loadingScene, 2.0f);
}

void Loading::Start() {
  TimeManager::scale(1.0f);
  totleTime = keepTime;
  // Invoke finds the method by name, so this text must match the one registered in Reflect.
  if (isAsync) Invoke("StartLoadScene", 1.0f);
}

void Loading::StartLoadScene() {
  isStart = true;
  StartCoroutine(LoadAtEndOfFrame());
}

engine::Routine Loading::LoadAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  async = engine::SceneManager::LoadSceneAsync(loadName);
  if (async) co_await *async;
}

void Loading::Update() {
  if (!isAsync) {
    const float dt = engine::Time::deltaTime();
    if (keepTime > 0.0f) {
      // The elapsed share: with totleTime 2, keepTime 1.5 and dt 0.5 it is 1 - 1.0 / 2 = 0.5.
      value = totleTime > 0.0f ? 1.0f - (keepTime - dt) / totleTime : 1.0f;
      keepTime -= dt;
    } else {
      // Reached again on each frame until the scene goes; FadeEffect drops the repeats while its
      // cover lives.
      FadeEffect::DoChangeScene(loadName, 0.5f, 0.2f);
    }
  } else if (isStart && async) {
    progress = static_cast<int>(async->progress * 100.0f);
    value = async->progress;
    if (LoadingText) LoadingText->text = std::to_string(progress) + "%";
  }
  if (LoadingImage) LoadingImage->SetFillAmount(value);
}
