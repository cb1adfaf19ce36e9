#pragma once
// A developer tool for test scenes: drop-downs that jump to a scene of the build, with an optional progress
// display of an asynchronous load; also the plain scene-loading calls the app shell uses.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/ISceneSelector.h"
#include "core/scenes/SceneLoadingList.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SceneLoading : public engine::Behaviour {
  ENGINE_TYPE(SceneLoading, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void Start() override;
  void Update() override;

  // The progress display's presence switches asynchronous loading on.
  bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }

  void LoadScene(ISceneSelector* selector);
  // An empty name loads build scene 0.
  void LoadScene(std::string_view sceneName);
  void Reload();
  void QuitGame();
  void ApplicationLoadLevel(std::string_view name, bool isAsync);
  void ApplicationLoadLevel(int index, bool isAsync);

  static std::string GetCurrentSceneName();
  static void LoadLevel(int index);
  static void LoadLevel(const std::string& name);
  static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int index);
  static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(const std::string& name);

  static void SetFillAmount(engine::Image* image, float value);
  static void FillInfo(engine::Text* text, std::string_view info);
  static void SetActive(engine::GameObject* object, bool flag);
  static void SetActive(engine::Component* component, bool flag);

  engine::Ref<engine::GameObject> loadingProcessInfoRoot;
  engine::Ref<engine::Text> loadingPercentText;
  engine::Ref<engine::Image> loadingSprite;
  std::shared_ptr<engine::AsyncOperation> loadingAsync;
  engine::Ref<SceneLoadingList> sceneListPrefa;
  // Drop-downs (components implementing ISceneSelector); others are ignored.
  std::vector<engine::Ref<engine::Behaviour>> changeButton;

 private:
  void LoadSceneByName(const std::string& sceneName) { LoadScene(std::string_view(sceneName)); }
  engine::Routine AllowActivationLater(std::shared_ptr<engine::AsyncOperation> op);
  void StartHeldLoad(std::shared_ptr<engine::AsyncOperation> op);
};
