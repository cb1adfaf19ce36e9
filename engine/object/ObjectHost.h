#pragma once
// What the object model needs from the runtime that runs it: scenes, the frame's lists, deferred destroys, delayed
// calls and routines. The runtime implements it; the object layer never includes the runtime.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class Scene;
class Routine;

class ObjectHost {
 public:
  virtual ~ObjectHost() = default;

  static ObjectHost* Current() { return current_; }
  static void SetCurrent(ObjectHost* host) { current_ = host; }

  virtual Scene* ActiveScene() = 0;
  virtual Scene* PersistentScene() = 0;
  virtual void ForEachLoadedScene(const std::function<void(Scene&)>& fn) = 0;

  virtual void BehaviourEnabled(Behaviour* b) = 0;
  virtual void BehaviourDisabled(Behaviour* b) = 0;
  // The object went inactive: its routines end.
  virtual void BehaviourDeactivated(Behaviour* b) = 0;
  virtual void ComponentDestroyed(Component* c) = 0;

  virtual void ScheduleDestroy(Object* object, float delay) = 0;
  // Editing a scene file rather than playing it: objects are active as authored but no component callback runs,
  // and a destroy happens at once.
  virtual bool Editing() const { return false; }

  virtual void Invoke(Behaviour* b, std::string_view method, float delay, float repeatRate) = 0;
  virtual void CancelInvoke(Behaviour* b, std::optional<std::string_view> method) = 0;
  virtual bool IsInvoking(const Behaviour* b, std::optional<std::string_view> method) const = 0;

  virtual RoutineHandle StartRoutine(Behaviour* b, Routine&& routine, std::string_view method) = 0;
  virtual void StopRoutine(Behaviour* b, RoutineHandle handle) = 0;
  virtual void StopRoutines(Behaviour* b, std::optional<std::string_view> method) = 0;

 private:
  static inline ObjectHost* current_ = nullptr;
};

}  // namespace engine
