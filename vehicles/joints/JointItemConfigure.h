#pragma once
// One joint move to a percentage of its range, as sequences and rigs list them. A full-range travel takes
// `targetTime` seconds; 0 keeps the joint's own speed.
#include <functional>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

class JointItem;

struct JointItemConfigure {
  ENGINE_RECORD(JointItemConfigure)
  static void Reflect(engine::TypeInfo& t);

  // Without an item nothing happens and the callback is never called: whatever waits on it waits for ever.
  void BeginAction(const std::function<void(engine::Object*)>& callBack);
  void Init();

  engine::Ref<JointItem> item;
  float targetPercent = 1;
  float targetTime = 1;
};
