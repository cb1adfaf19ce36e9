/*
 * Starts a nested sequence and then a copied list of joint moves, without waiting for either.
 */
#include "vehicles/joints/JointItemParallelAction.h"

#include "vehicles/joints/JointItemSequenceAction.h"

void JointItemParallelAction::Reflect(engine::TypeInfo& t) {
  t.Field("sequenceAction", &JointItemParallelAction::sequenceAction);
  t.Field("parallelAction", &JointItemParallelAction::parallelAction);
}

void JointItemParallelAction::BeginAction() {
  if (JointItemSequenceAction* nested = sequenceAction.Get()) {
    nested->inSequenceActionState = false;  // restart it even while it runs
    nested->BeginSequenceAction();
  }
  auto moves = parallelAction;
  // The empty callback also replaces one the joint kept from an earlier move, which is then not
  // called.
  for (auto& move : moves) move.BeginAction(nullptr);
}
