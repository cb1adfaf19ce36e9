#pragma once
// A scripted machine motion: joint moves one after the other, each to a percentage in a given time, with an optional
// parallel action started beside each step. The next step starts in the call that reports the previous one's
// completion; a step that never completes (no joint, no speed) holds the run for ever, and so does an empty list.
#include <functional>
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/joints/JointItemConfigure.h"
#include "vehicles/joints/JointItemParallelAction.h"

class JointItemSequenceAction : public engine::Behaviour {
  ENGINE_TYPE(JointItemSequenceAction, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Ignored while a run is under way: the new callback is neither kept nor called.
  void BeginSequenceAction(std::function<void()> callBack);
  void BeginSequenceAction() { BeginSequenceAction(nullptr); }
  void ExecuteIndexAction(int index);
  void SequenceActionFinish(engine::Object* item);
  // Plays the steps backwards; each parallel entry stays with its step.
  void ReverseSequence();
  void Init();

  bool inSequenceActionState = false;
  engine::AuthoredEvent<> begineEvent;
  engine::AuthoredEvent<> finishEvent;
  std::function<void()> sequenceActionCallBack;  // of the current run; kept after it ends
  std::vector<JointItemConfigure> sequenceAction;
  std::vector<JointItemParallelAction> sequenceActionSynchronization;
  std::vector<engine::Ref<engine::Object>> currentActionList;
};
