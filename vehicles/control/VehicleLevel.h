#pragma once
// What the vehicles need of the running level controller. The level controller lives above the vehicles, so it
// registers itself here while it runs; without one the vehicles skip these steps.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

class SmoothFollow;

class VehicleLevel {
 public:
  virtual ~VehicleLevel() = default;

  // The level's follow camera, or none.
  virtual SmoothFollow* LevelFollowCamera() = 0;
  // The in-game HUD, told by name about camera changes ("CheckShowForkliftVideo"), or none.
  virtual engine::Component* LevelHud() = 0;
  // The next radio track's name; empty after the last one.
  virtual std::string PlayNextMuisc() = 0;
  // The forklift box the guide arrow points at, or none.
  virtual engine::GameObject* GetTargetForkliftBox() = 0;
  // Whether that box rides on the forklift.
  virtual bool IsOnForklift(engine::GameObject* box) = 0;
  // The in-game mission's main guide targets, or none when the level has no mission.
  virtual std::vector<engine::Ref<engine::Transform>>* MainTargets() = 0;
  // Whether the level's game state is running (not starting, paused or stopped); a level without states always runs.
  virtual bool LevelRunning() { return true; }
  // The level's crash entry (the plane hands over once it has blown up).
  virtual void CarDead() = 0;

  // Raised at every level end; the level controller's own end event is this one, so the vehicles can listen.
  static engine::Event<>& LevelEnded() {
    static engine::Event<> event;
    return event;
  }

  // The registered level while the object that carries it lives (a level gone with its runtime reads as none).
  static VehicleLevel* Current() { return owner_.Get() ? current_ : nullptr; }
  static void Register(VehicleLevel* level, engine::Object* owner) {
    current_ = level;
    owner_ = engine::Ref<engine::Object>(owner);
  }
  static void Unregister(VehicleLevel* level) {
    if (current_ == level) current_ = nullptr, owner_ = nullptr;
  }

 private:
  static inline VehicleLevel* current_ = nullptr;
  static inline engine::Ref<engine::Object> owner_;
};
