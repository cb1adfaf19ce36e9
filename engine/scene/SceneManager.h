#pragma once
// Scenes by name or build index (assets/build.json lists them), loaded single or additive, at once or
// asynchronously with a held activation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Scene.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load: 0..0.9 while reading; held at 0.9 while allowSceneActivation is false; 1 and
// isDone once the scene is active. `co_await op` waits until it is done.
class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;
  Event<AsyncOperation*> completed;

  auto operator co_await() const {
    const AsyncOperation* self = this;
    return Until{[self] { return self->isDone; }}.operator co_await();
  }
};

class SceneManager : public RuntimeSystem {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager() override;
  int Order() const override { return 100; }

  // Static entry points on the current runtime.
  static SceneManager& Get();
  // Single loads replace every loaded scene (objects kept across loads stay); they complete at the end of the frame.
  static bool LoadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetSceneAt(int index);
  static int sceneCount();
  static int sceneCountInBuildSettings();
  static std::string SceneNameAt(int buildIndex);    // empty when out of range
  static int BuildIndexOf(const std::string& name);  // -1 when not in the build list

  // Raised after a scene's objects got their creation and enable callbacks.
  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // Loads a scene file into a new scene at once (tools and tests); nullptr when the file fails.
  Scene* LoadSceneFileNow(const std::string& name, int buildIndex, LoadSceneMode mode);
  const std::vector<std::string>& BuildList() const { return build_; }
  bool ReloadBuildList();

  void AfterUpdate() override;
  void EndOfFrame() override;

 private:
  struct Request;
  std::shared_ptr<AsyncOperation> Enqueue(int buildIndex, LoadSceneMode mode, bool async);
  void Activate(Request& r);

  Runtime& runtime_;
  std::vector<std::string> build_;
  std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace engine
