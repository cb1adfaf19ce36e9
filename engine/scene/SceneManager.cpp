/*
 * Queues scene loads and carries them out at the end of a frame. The static calls find the manager
 * of the current runtime and put requests in one queue; AfterUpdate reads files for asynchronous
 * ones ahead of time, and EndOfFrame takes requests from the front, reads what is still unread and
 * passes good ones to Activate. Activate creates the scene, unloads the old ones for a Single
 * load, builds the objects and fires the events. LoadSceneFileNow and UnloadSceneAsync bypass the
 * queue and act at once.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

struct SceneManager::Request {
  int buildIndex = -1;
  std::string name;  // for files outside the build list
  LoadSceneMode mode = LoadSceneMode::Single;
  bool async = false;
  int64_t requestedFrame = 0;
  // Set once the file was tried; ok then tells whether it parsed and passed validation.
  bool read = false;
  bool ok = false;
  nlohmann::json objects;
  std::shared_ptr<AsyncOperation> op;
};

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) { ReloadBuildList(); }
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() { return Runtime::Current().System<SceneManager>(); }

// Clears first, so a failure leaves the list empty, and a non-string entry discards the paths
// before it. Queued requests keep indexes into this list, so it should be reloaded only while none
// wait.
bool SceneManager::ReloadBuildList() {
  build_.clear();
  std::filesystem::path file = runtime_.AssetsDir() / "build.json";
  nlohmann::json j;
  std::string error;
  if (!ParseJsonFile(file, file.string(), j, error)) {
    Log::Error(error);
    return false;
  }
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    Log::Error(file.string() + " /scenes: expected a list of scene files");
    return false;
  }
  for (auto& s : j["scenes"]) {
    if (!s.is_string()) {
      Log::Error(file.string() + " /scenes: every entry must be a path");
      build_.clear();
      return false;
    }
    build_.push_back(s.get<std::string>());
  }
  return true;
}

std::string SceneManager::SceneNameAt(int buildIndex) {
  auto& b = Get().build_;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(b.size())) return {};
  return std::filesystem::path(b[static_cast<size_t>(buildIndex)]).stem().string();
}

// Takes a listed path or its bare file name: "Yard" and "scenes/Yard.json" both find
// "scenes/Yard.json". The first match wins when two folders hold the same file name.
int SceneManager::BuildIndexOf(const std::string& name) {
  auto& b = Get().build_;
  for (size_t i = 0; i < b.size(); ++i)
    if (std::filesystem::path(b[i]).stem().string() == name || b[i] == name) return static_cast<int>(i);
  return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Get().build_.size()); }

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(int buildIndex, LoadSceneMode mode, bool async) {
  auto r = std::make_unique<Request>();
  r->buildIndex = buildIndex;
  r->mode = mode;
  r->async = async;
  r->requestedFrame = runtime_.Clock().frameCount;
  r->op = std::make_shared<AsyncOperation>();
  auto op = r->op;
  // A bad index is not queued: the operation comes back failed and done, and its completed event
  // does not fire.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it is not in the build list");
    op->failed = true;
    op->isDone = true;
    return op;
  }
  requests_.push_back(std::move(r));
  return op;
}

// True means the load was queued; the scene appears only at EndOfFrame, and a bad file is reported
// there.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
    return false;
  }
  return !Get().Enqueue(index, mode, false)->failed;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  return !Get().Enqueue(buildIndex, mode, false)->failed;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
    auto op = std::make_shared<AsyncOperation>();
    op->failed = op->isDone = true;
    return op;
  }
  return Get().Enqueue(index, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Get().Enqueue(buildIndex, mode, true);
}

// Despite the returned operation, the unload is handed to the runtime before this returns.
// Listeners are told first, while the scene still exists.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  Scene* s = GetSceneByName(name);
  if (!s) {
    op->failed = true;
  } else {
    Get().sceneUnloaded.Invoke(s);
    Runtime::Current().UnloadScene(*s);
    op->progress = 1;
  }
  op->isDone = true;
  return op;
}

Scene* SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded()) return false;
  Scene* old = GetActiveScene();
  Runtime::Current().SetActiveScene(*scene);
  if (old != scene) Get().activeSceneChanged.Invoke(old, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : Runtime::Current().Scenes())
    if (s->name() == name && s->isLoaded()) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) {
  auto& scenes = Runtime::Current().Scenes();
  return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)].get() : nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(Runtime::Current().Scenes().size()); }

namespace {
// Checks the whole shape up front, so a broken file is rejected before Activate unloads the
// running scenes. objects is touched only on success.
bool ReadScene(const std::filesystem::path& file, const std::string& label, nlohmann::json& objects) {
  nlohmann::json j;
  std::string error;
  if (!ParseJsonFile(file, label, j, error)) {
    Log::Error(error);
    return false;
  }
  if (!j.is_object() || !j.contains("objects")) {
    Log::Error(label + " /objects: a scene file needs an \"objects\" list");
    return false;
  }
  SceneBuilder check(label);
  if (!check.Validate(j["objects"], "/objects", error)) {
    Log::Error(error);
    return false;
  }
  objects = std::move(j["objects"]);
  return true;
}
}  // namespace

// An index outside the build list falls back to the name: -1 and "Yard" read scenes/Yard.json. The
// load finishes before this returns and does not wait for queued requests.
Scene* SceneManager::LoadSceneFileNow(const std::string& name, int buildIndex, LoadSceneMode mode) {
  std::string rel = buildIndex >= 0 && buildIndex < static_cast<int>(build_.size())
                        ? build_[static_cast<size_t>(buildIndex)]
                        : "scenes/" + name + ".json";
  nlohmann::json objects;
  if (!ReadScene(runtime_.AssetsDir() / rel, rel, objects)) return nullptr;
  Request r;
  r.buildIndex = buildIndex;
  r.name = name;
  r.mode = mode;
  r.read = r.ok = true;
  r.objects = std::move(objects);
  r.op = std::make_shared<AsyncOperation>();
  Activate(r);
  return GetSceneByName(name);
}

void SceneManager::AfterUpdate() {
  // Asynchronous loads read their file the frame after the request and then wait at 0.9.
  for (auto& r : requests_) {
    // A request made in frame 10 is skipped in frame 10 and read in frame 11. Synchronous ones are
    // left to EndOfFrame.
    if (r->read || !r->async || r->requestedFrame >= runtime_.Clock().frameCount) continue;
    const std::string& rel = build_[static_cast<size_t>(r->buildIndex)];
    r->ok = ReadScene(runtime_.AssetsDir() / rel, rel, r->objects);
    r->read = true;
    r->op->progress = 0.9f;
  }
}

void SceneManager::EndOfFrame() {
  // In request order; a held activation holds the ones behind it too, like the usual engine.
  while (!requests_.empty()) {
    Request& r = *requests_.front();
    // An asynchronous request waits while unread or held. One whose read failed passes whatever
    // allowSceneActivation says, so the failure gets reported.
    if (r.async && (!r.read || (r.ok && !r.op->allowSceneActivation))) break;
    if (!r.read) {
      const std::string& rel = build_[static_cast<size_t>(r.buildIndex)];
      r.ok = ReadScene(runtime_.AssetsDir() / rel, rel, r.objects);
      r.read = true;
    }
    // Taken off the queue first, because callbacks below may ask for another scene and grow
    // requests_. A synchronous request added that way is handled by this same loop.
    std::unique_ptr<Request> owned = std::move(requests_.front());
    requests_.erase(requests_.begin());
    if (!owned->ok) {
      owned->op->failed = true;
      owned->op->isDone = true;
      owned->op->completed.Invoke(owned->op.get());
      continue;
    }
    Activate(*owned);
  }
}

void SceneManager::Activate(Request& r) {
  std::string name = r.name.empty() ? SceneNameAt(r.buildIndex) : r.name;
  if (name.empty()) name = "Scene";
  // Collected before the new scene is created, so that it is not among those unloaded.
  std::vector<Scene*> old;
  if (r.mode == LoadSceneMode::Single)
    for (auto& s : runtime_.Scenes()) old.push_back(s.get());
  Scene& scene = runtime_.CreateScene(name, r.buildIndex);
  if (r.buildIndex >= 0 && r.buildIndex < static_cast<int>(build_.size()))
    scene.SetPath(build_[static_cast<size_t>(r.buildIndex)]);
  // Stays null for a Single load: the old scenes are gone when activeSceneChanged fires, so
  // listeners get null as the previous scene.
  Scene* previousActive = nullptr;
  if (r.mode == LoadSceneMode::Single) {
    // What the old scenes' destroy callbacks create is kept into the new scene, with its Start to come.
    runtime_.SetActiveScene(scene);
    for (Scene* s : old) {
      sceneUnloaded.Invoke(s);
      runtime_.UnloadScene(*s);
    }
  } else {
    previousActive = runtime_.ActiveScene();
  }
  // An additive load becomes active only when no scene was.
  if (r.mode == LoadSceneMode::Single || !previousActive) runtime_.SetActiveScene(scene);

  SceneBuilder builder(scene.path().empty() ? name : scene.path());
  // New objects go into the scene being loaded even when a creation callback makes more.
  Scene* activeDuringBuild = runtime_.ActiveScene();
  runtime_.SetActiveScene(scene);
  std::vector<GameObject*> roots = builder.Build(r.objects, scene, nullptr, "/objects");
  builder.ApplyFields();
  // Handles, since activating one root can run callbacks that destroy another.
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& g : refs)
    if (g) ObjectLifecycle::RefreshActive(g.Get());
  // Cannot be null, as the new scene was made active above if there was none.
  runtime_.SetActiveScene(*activeDuringBuild);

  r.op->progress = 1;
  r.op->isDone = true;
  if (r.mode == LoadSceneMode::Single) runtime_.RestartFixedSteps();
  if (r.mode == LoadSceneMode::Single && previousActive != &scene) activeSceneChanged.Invoke(previousActive, &scene);
  // The log then shows the way a player went through the scenes.
  Log::Info("Scene loaded: " + name);
  // The operation already reads as done here, and its own completed event comes last, after the
  // listeners for all scenes.
  sceneLoaded.Invoke(&scene, r.mode);
  r.op->completed.Invoke(r.op.get());
}

}  // namespace engine
