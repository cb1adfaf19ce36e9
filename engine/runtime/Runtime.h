#pragma once
// The engine runtime: owns every object, scene and service of one game instance, and runs the frame:
//  1 time, 2 input, 3 Start of newly enabled behaviours, 4 fixed steps (FixedUpdate, physics) then Update,
//  5 delayed calls and routines, 6 tweens, 7 LateUpdate, 8 render, 9 end-of-frame waits, deferred destroys, scene
//  activations, preference flush.
// A test can create one and throw it away; nothing global outlives it.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/AppPaths.h"
#include "engine/device/Device.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

namespace engine {

class PreferenceStore;

struct RuntimeOptions {
  AppPaths paths = AppPaths::FromEnvironment();
  std::filesystem::path assetsDir;  // empty: $WORKSITE_ASSETS, else the source tree's assets/
  bool headless = true;
  uint64_t seed = 0;
  float fixedFrameTime = 1.0f / 60.0f;  // used by Step() without an argument
};

// One per-game static as the runtime keeps it (see Runtime::AddPerGameStatic).
class PerGameStatic {
 public:
  explicit PerGameStatic(const void* address) : address_(address) {}
  virtual ~PerGameStatic() = default;
  virtual std::shared_ptr<void> Save() = 0;
  virtual void Restore(const std::shared_ptr<void>& saved) = 0;
  virtual void Reset() = 0;
  const void* address() const { return address_; }

 private:
  const void* address_;
};

class Runtime final : public ObjectHost {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime() override;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent() { return current_; }

  // Some game classes keep per-game values in static members (the scene to load next, whether the city is loaded).
  // Their library's registration function hands over how to reset them, and every new runtime runs these before its
  // first object, so one game never sees another's. Adding the same function again changes nothing.
  static void AddStaticReset(void (*reset)());
  // A per-game static that follows the runtime that is current: a new runtime sets it to `initial` and, when it
  // goes, hands back the value the runtime around it had (a game, test or tool may run one runtime inside another;
  // the outer one keeps its hub and its opened game data). Adding the same variable again changes nothing.
  template <class T>
  static void AddPerGameStatic(T& variable, T initial) {
    struct Value final : PerGameStatic {
      Value(T& v, T i) : PerGameStatic(&v), variable(v), initial(std::move(i)) {}
      std::shared_ptr<void> Save() override { return std::make_shared<T>(variable); }
      void Restore(const std::shared_ptr<void>& saved) override { variable = *static_cast<const T*>(saved.get()); }
      void Reset() override { variable = initial; }
      T& variable;
      T initial;
    };
    AddPerGameStatic(std::make_unique<Value>(variable, std::move(initial)));
  }

  // One frame with the given real frame time (or the fixed frame time of the options).
  void Step();
  void Step(float realDeltaSeconds);
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  void SetPaused(bool paused);  // application pause: callbacks and a preference flush
  // The application gained or lost the input focus: every awake component hears OnApplicationFocus.
  void SetFocused(bool focused);
  bool Focused() const { return focused_; }
  bool Paused() const { return paused_; }

  const RuntimeOptions& Options() const { return options_; }
  const std::filesystem::path& AssetsDir() const { return assetsDir_; }
  TimeState& Clock() { return time_; }
  RandomGenerator& Random() { return random_; }
  PreferenceStore& Prefs() { return *prefs_; }
  Device& GetDevice() { return *device_; }
  ObjectRegistry& Registry() { return registry_; }
  ScreenState& ScreenInfo() { return screen_; }

  // Services of the frame, made on first use.
  template <class T>
  T& System() {
    if (T* known = FindSystem<T>()) return *known;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    AddSystem(std::type_index(typeid(T)), SystemSlot<T>(), std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() {
    const size_t slot = SystemSlot<T>();
    return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
  }

  // Scenes (the scene manager builds on these).
  Scene& CreateScene(const std::string& name, int buildIndex);
  void UnloadScene(Scene& scene);  // destroys its objects with their callbacks
  void SetActiveScene(Scene& scene);
  // The next frame's physics steps count afresh from its start. A single scene load calls it, so a scene's steps
  // fall alike however it was reached (a replayed drive meets the same steps after any menu path).
  void RestartFixedSteps() { restartFixedSteps_ = true; }
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  Scene& KeptScene() { return *persistent_; }

  Event<> onQuit;
  Event<bool> onPause;
  Event<bool> onFocus;

  // ObjectHost
  Scene* ActiveScene() override { return active_; }
  Scene* PersistentScene() override { return persistent_.get(); }
  void ForEachLoadedScene(const std::function<void(Scene&)>& fn) override;
  void BehaviourEnabled(Behaviour* b) override;
  void BehaviourDisabled(Behaviour* b) override;
  void BehaviourDeactivated(Behaviour* b) override;
  void ComponentDestroyed(Component* c) override;
  void ScheduleDestroy(Object* object, float delay) override;
  // The editing mode (authoring tools): objects stay as authored, no component callback runs, no frame is played
  // and destroys happen at once. Set it before building what is to be edited.
  bool Editing() const override { return editing_; }
  void SetEditing(bool editing) { editing_ = editing; }
  void Invoke(Behaviour* b, std::string_view method, float delay, float repeatRate) override;
  void CancelInvoke(Behaviour* b, std::optional<std::string_view> method) override;
  bool IsInvoking(const Behaviour* b, std::optional<std::string_view> method) const override;
  RoutineHandle StartRoutine(Behaviour* b, Routine&& routine, std::string_view method) override;
  void StopRoutine(Behaviour* b, RoutineHandle handle) override;
  void StopRoutines(Behaviour* b, std::optional<std::string_view> method) override;

  // Counts for tests and tools.
  size_t RunningRoutineCount() const;
  size_t PendingInvokeCount() const { return invokes_.size(); }

 private:
  struct Task;
  struct PendingInvoke {
    Ref<Behaviour> target;
    std::string method;
    double due;
    float repeat;  // < 0: once
    uint64_t order;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };

  static std::vector<void (*)()>& StaticResets();
  static std::vector<std::unique_ptr<PerGameStatic>>& PerGameStatics();
  static void AddPerGameStatic(std::unique_ptr<PerGameStatic> value);
  void AddSystem(std::type_index id, size_t slot, std::unique_ptr<RuntimeSystem> system);
  // Systems are asked for many times a frame: each type has a slot, numbered the first time any runtime asks.
  static size_t NextSystemSlot();
  template <class T>
  static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  void RunStarts();
  void RunFixedSteps();
  enum FrameList { kFixedList = 0, kUpdateList = 1, kLateList = 2 };
  template <class F>
  void WalkList(FrameList which, F&& call);
  // Puts a started, live behaviour into the lists of the callbacks its class overrides.
  void ListBehaviour(Behaviour* b);
  void JoinWaiting(FrameList which);
  void RunInvokes();
  void RunRoutines(WaitKind kind);
  void Resume(Task& t);
  void ReapRoutines();
  void RunDestroys();
  void CompactLists();

  RuntimeOptions options_;
  std::filesystem::path assetsDir_;
  ObjectRegistry registry_;
  TimeState time_;
  ScreenState screen_;
  RandomGenerator random_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Device> device_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;

  // Started, live behaviours per callback, in the order they joined (null: left, compacted after the frame); only
  // those whose class overrides the callback. A list never moves while it is walked: behaviours that join during
  // the walk wait in joining_ until it ends.
  std::vector<Behaviour*> lists_[3];
  std::vector<Behaviour*> joining_[3];
  int walking_[3] = {0, 0, 0};
  bool listDirty_[3] = {false, false, false};
  std::vector<Behaviour*> starts_;  // waiting for Start
  double fixedAccumulator_ = 0;
  bool restartFixedSteps_ = false;

  std::vector<PendingInvoke> invokes_;
  uint64_t invokeOrder_ = 0;
  std::vector<std::unique_ptr<Task>> tasks_;
  Task* running_ = nullptr;
  uint64_t lastRoutineId_ = 0;
  std::vector<PendingDestroy> destroys_;

  std::map<std::type_index, std::unique_ptr<RuntimeSystem>> systems_;
  std::vector<RuntimeSystem*> systemSlots_;  // by SystemSlot<T>(), null where not made
  std::vector<RuntimeSystem*> systemOrder_;
  bool quitRequested_ = false;
  bool editing_ = false;
  Runtime* previous_ = nullptr;
  bool focused_ = true;
  bool paused_ = false;
  std::vector<std::shared_ptr<void>> outerStatics_;  // the per-game statics' values before this runtime
  static inline Runtime* current_ = nullptr;
};

}  // namespace engine
