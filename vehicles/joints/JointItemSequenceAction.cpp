/*
 * Chains joint moves through their completion callbacks. ExecuteIndexAction starts a step, the
 * joint reports to SequenceActionFinish, and the number of completions collected so far is the
 * index of the next step. When that number reaches the length of the list, the finish event and
 * then the run's callback are called. Steps that complete at once nest inside one another's calls.
 */
#include "vehicles/joints/JointItemSequenceAction.h"

#include <algorithm>

#include "vehicles/joints/JointItem.h"

void JointItemSequenceAction::Reflect(engine::TypeInfo& t) {
  t.Field("inSequenceActionState", &JointItemSequenceAction::inSequenceActionState);
  t.Field("begineEvent", &JointItemSequenceAction::begineEvent);
  t.Field("finishEvent", &JointItemSequenceAction::finishEvent);
  t.Field("sequenceAction", &JointItemSequenceAction::sequenceAction);
  t.Field("sequenceActionSynchronization", &JointItemSequenceAction::sequenceActionSynchronization);
  t.Method("BeginSequenceAction",
           static_cast<void (JointItemSequenceAction::*)()>(&JointItemSequenceAction::BeginSequenceAction));
  t.Method("ExecuteIndexAction", &JointItemSequenceAction::ExecuteIndexAction);
  t.Method("ReverseSequence", &JointItemSequenceAction::ReverseSequence);
  t.Method("Init", &JointItemSequenceAction::Init);
}

void JointItemSequenceAction::BeginSequenceAction(std::function<void()> callBack) {
  if (inSequenceActionState) return;
  begineEvent.Invoke();
  // Must be emptied before the first step, since its size is the step index.
  currentActionList.clear();
  inSequenceActionState = true;
  sequenceActionCallBack = std::move(callBack);
  if (!sequenceAction.empty()) ExecuteIndexAction(static_cast<int>(currentActionList.size()));
}

void JointItemSequenceAction::ExecuteIndexAction(int index) {
  if (index < 0) return;
  const size_t at = static_cast<size_t>(index);
  if (at < sequenceAction.size()) {
    JointItemConfigure step = sequenceAction[at];  // the step's completion may reorder or grow the list
    // The joint may report much later, so the callback checks that this sequence still exists.
    const engine::Ref<JointItemSequenceAction> self(this);
    step.BeginAction([self](engine::Object* item) {
      if (JointItemSequenceAction* sequence = self.Get()) sequence->SequenceActionFinish(item);
    });
  }
  // Reached after the step's move has begun. If that move completed within the call, the following
  // step has already been started.
  if (at < sequenceActionSynchronization.size()) {
    JointItemParallelAction parallel = sequenceActionSynchronization[at];
    parallel.BeginAction();
  }
}

void JointItemSequenceAction::SequenceActionFinish(engine::Object* item) {
  if (sequenceAction.empty()) return;
  // Completions are counted, not matched to their steps.
  currentActionList.emplace_back(item);
  // With three steps, the first completion makes the size 1 and starts index 1; the third makes it
  // 3 and ends the run.
  if (currentActionList.size() < sequenceAction.size()) {
    ExecuteIndexAction(static_cast<int>(currentActionList.size()));
    return;
  }
  // Still running while the event runs, so a listener cannot restart the sequence; the callback can.
  finishEvent.Invoke();
  inSequenceActionState = false;
  if (sequenceActionCallBack) {
    // Called through a copy, because the callback may begin a new run and so replace the stored
    // one.
    const auto callBack = sequenceActionCallBack;
    callBack();
  }
}

void JointItemSequenceAction::ReverseSequence() {
  // Padding keeps the pairs together: with three steps and one parallel entry, that entry moves
  // from index 0 to 2 along with its step.
  if (sequenceActionSynchronization.size() < sequenceAction.size())
    sequenceActionSynchronization.resize(sequenceAction.size());
  std::reverse(sequenceAction.begin(), sequenceAction.end());
  std::reverse(sequenceActionSynchronization.begin(), sequenceActionSynchronization.end());
}

void JointItemSequenceAction::Init() {
  for (auto& step : sequenceAction) step.Init();
}
