#pragma once
// A parking place: the vehicle's marker must lie in the centre volume, touch no side, be slower than 0.1 and, with
// `needDir`, point within 45 degrees of the place's forward direction. While all of that holds a timer runs with a
// bar over the place (the bar shows the previous frame's progress); at `completeTime` the place succeeds once and
// sends `SendMessageUpwards` with the marker's object, no receiver required. It is quiet afterwards until
// `ResetState`, which the re-arm does `waitTime` after the centre empties when both `haveReset` and `doReset` are set.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "missions/parking/ParkInfo.h"
#include "missions/parking/ParkTriger.h"

class ParkArea : public engine::Behaviour {
  ENGINE_TYPE(ParkArea, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<ParkTriger>> Sides;  // four
  engine::Ref<ParkTriger> center;
  float angle = 0;
  float time = 0;
  float completeTime = 2;
  float progress = 0;
  bool succeed = false;
  std::shared_ptr<engine::Template> parkinfo;
  std::string ParkCompleteSendMessge = "ParkComplete";
  bool needDir = false;
  bool needSpeedZero = true;
  bool haveReset = false;
  float targetSpeed = 0;
  engine::Ref<ParkInfo> bar;
  std::string SendMessageUpwards = "ParkOK";
  bool useSendMessageUpwards = false;
  bool forceParkOK = false;
  bool canUse = true;
  float waitTime = 1;
  float times = 1;
  bool doReset = false;

  void SendParkOK();
  void ResetState();
  void EnableTrigger();

  void Update() override;
  // A bar left over a place that is switched off mid-hold would stay on screen.
  void OnDisable() override { DestroyBar(); }

 private:
  void DestroyBar();
  void MakeBar();
  bool reportedNoBar_ = false;
};
