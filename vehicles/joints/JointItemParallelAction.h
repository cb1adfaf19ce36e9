#pragma once
// What starts beside a sequence step: a nested sequence (restarted, not resumed) and joint moves nobody waits for.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/joints/JointItemConfigure.h"

class JointItemSequenceAction;

struct JointItemParallelAction {
  ENGINE_RECORD(JointItemParallelAction)
  static void Reflect(engine::TypeInfo& t);

  void BeginAction();

  engine::Ref<JointItemSequenceAction> sequenceAction;
  std::vector<JointItemConfigure> parallelAction;
};
