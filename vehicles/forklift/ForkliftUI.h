#pragma once
// The forklift's control panel: the road panel's parts plus one lift control per configured lift.
#include <vector>

#include "engine/object/GameObject.h"
#include "vehicles/control/TruckUi.h"

class ForkliftUI : public engine::Behaviour {
  ENGINE_TYPE(ForkliftUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> runControlRoot, craneControlRoot;
  engine::Ref<TwoStateButton> twoFlashButton, leftFlashButton, rightFlashButton, wiperButton, carLightButton,
      audioButton;
  engine::Ref<engine::Text> audioMusicText;
  engine::Ref<engine::Button> trumpetButton;
  engine::Ref<TwoStateButton> engineButton;
  engine::Ref<engine::Behaviour> carRunDir;
  engine::Ref<engine::Transform> speedArrow, rpmArrow, waterArrow;
  engine::Ref<engine::Text> speedText, dirText;
  engine::Ref<engine::Button> cameraButton;
  std::vector<engine::Ref<engine::GameObject>> forkLiftControlItems;

  // Shows the first `count` lift controls and hides the rest.
  void SetControlCount(int count);
};
