/*
 * Turns a scene choice, a reload or a direct call into an engine load by name or index. For
 * LoadScene and Reload the presence of loadingProcessInfoRoot decides whether the load is
 * asynchronous. Such an operation is kept in loadingAsync, which Update polls to fill the display,
 * or to hide it when there is none. Activation of an asynchronous load started this way is held
 * back for one real second.
 */
#include "core/scenes/SceneLoading.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace {
// std::to_chars ignores the locale, so the decimal sign is always a point: 50 with 2 decimals
// gives "50.00". A value too long for the buffer gives an empty text.
std::string Fixed(double value, int decimals) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(buf, p) : std::string();
}
}  // namespace

void SceneLoading::Reflect(engine::TypeInfo& t) {
  t.Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot);
  t.Field("loadingPercentText", &SceneLoading::loadingPercentText);
  t.Field("loadingSprite", &SceneLoading::loadingSprite);
  t.Field("sceneListPrefa", &SceneLoading::sceneListPrefa);
  t.Field("changeButton", &SceneLoading::changeButton);
  // Bound to the private wrapper because LoadScene is overloaded, which leaves its bare address
  // ambiguous.
  t.Method("LoadScene", &SceneLoading::LoadSceneByName);
  t.Method("Reload", &SceneLoading::Reload);
  t.Method("QuitGame", &SceneLoading::QuitGame);
}

void SceneLoading::Start() {
  if (sceneListPrefa) {
    const std::string active = GetCurrentSceneName();
    for (const auto& button : changeButton) {
      auto* selector = dynamic_cast<ISceneSelector*>(button.Get());
      if (!selector) continue;
      selector->OfferScenes(sceneListPrefa->sceneList, active);
      // Passing this as the owner ties the handler to this object's life, which the captured
      // pointer relies on.
      selector->OnSceneChosen(this, [this](ISceneSelector* chosen) { LoadScene(chosen); });
    }
  }
  SetFillAmount(loadingSprite.Get(), 0.0f);
}

void SceneLoading::Update() {
  if (!loadingProcessInfoRoot) return;
  if (loadingAsync) {
    SetFillAmount(loadingSprite.Get(), loadingAsync->progress);
    FillInfo(loadingPercentText.Get(), Fixed(loadingAsync->progress * 100.0, 2) + "%");
    SetActive(loadingProcessInfoRoot.Get(), true);
  } else {
    SetFillAmount(loadingSprite.Get(), 0.0f);
    FillInfo(loadingPercentText.Get(), "");
    SetActive(loadingProcessInfoRoot.Get(), false);
  }
}

void SceneLoading::LoadScene(ISceneSelector* selector) {
  // The temporary string lives until the call returns, and the name is copied before it goes to
  // the engine.
  if (selector) LoadScene(std::string_view(selector->ChosenScene()));
}

void SceneLoading::LoadScene(std::string_view sceneName) {
  if (sceneName.empty())
    ApplicationLoadLevel(0, asyncFlag());
  else
    ApplicationLoadLevel(sceneName, asyncFlag());
}

void SceneLoading::Reload() { LoadScene(std::string_view(GetCurrentSceneName())); }

void SceneLoading::QuitGame() { engine::Runtime::Current().Quit(); }

void SceneLoading::ApplicationLoadLevel(std::string_view name, bool isAsync) {
  engine::Log::Error("ApplicationLoadLevel -> name" + std::string(name) + " -> isAsync" + (isAsync ? "True" : "False") +
                     " Time " + engine::codec::FloatText(engine::Time::realtimeSinceStartup()));
  if (isAsync) {
    StartHeldLoad(LoadLevelAsync(std::string(name)));
  } else {
    // Dropping the old operation makes Update hide the display instead of showing stale progress.
    loadingAsync = nullptr;
    LoadLevel(std::string(name));
  }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
  engine::Log::Error("ApplicationLoadLevel -> index" + std::to_string(index) + " -> isAsync" +
                     (isAsync ? "True" : "False") + " Time " +
                     engine::codec::FloatText(engine::Time::realtimeSinceStartup()));
  if (isAsync) {
    StartHeldLoad(LoadLevelAsync(index));
  } else {
    loadingAsync = nullptr;
    LoadLevel(index);
  }
}

// A null operation leaves loadingAsync empty, so the display stays hidden. Otherwise activation is
// switched off before the coroutine that allows it again is started.
void SceneLoading::StartHeldLoad(std::shared_ptr<engine::AsyncOperation> op) {
  loadingAsync = op;
  if (!op) return;
  op->allowSceneActivation = false;
  StartCoroutine(AllowActivationLater(op));
}

// Taking the pointer by value keeps the operation alive in the coroutine's frame during the wait,
// even when a later load replaces loadingAsync.
engine::Routine SceneLoading::AllowActivationLater(std::shared_ptr<engine::AsyncOperation> op) {
  co_await engine::RealSeconds{1.0f};
  op->allowSceneActivation = true;
}

std::string SceneLoading::GetCurrentSceneName() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  return active ? active->name() : std::string();
}

void SceneLoading::LoadLevel(int index) { engine::SceneManager::LoadScene(index); }
void SceneLoading::LoadLevel(const std::string& name) { engine::SceneManager::LoadScene(name); }

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(int index) {
  return engine::SceneManager::LoadSceneAsync(index);
}

std::shared_ptr<engine::AsyncOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
  return engine::SceneManager::LoadSceneAsync(name);
}

void SceneLoading::SetFillAmount(engine::Image* image, float value) {
  if (image) image->SetFillAmount(value);
}

void SceneLoading::FillInfo(engine::Text* text, std::string_view info) {
  if (text) text->text = std::string(info);
}

void SceneLoading::SetActive(engine::GameObject* object, bool flag) {
  // Update asks on every frame, so the object is touched only when its state differs.
  if (object && object->activeSelf() != flag) object->SetActive(flag);
}

void SceneLoading::SetActive(engine::Component* component, bool flag) {
  if (component) SetActive(component->gameObject(), flag);
}
