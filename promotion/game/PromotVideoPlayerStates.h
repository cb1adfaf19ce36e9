#pragma once
// The looks of a promotion view switched by whether it has a video: components enabled and objects shown only while
// one is set, and others only while none is.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Vorbel {

class PromotVideoPlayerStates : public engine::Behaviour {
  ENGINE_TYPE(PromotVideoPlayerStates, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::Behaviour>> availableBehaviours;
  std::vector<engine::Ref<engine::Behaviour>> unAvailableBehaviours;
  std::vector<engine::Ref<engine::GameObject>> availableItems;
  std::vector<engine::Ref<engine::GameObject>> unAvailableItems;
  // Touches only existing entries whose state differs.
  void SetTargetState(bool available);
};

}  // namespace Vorbel
