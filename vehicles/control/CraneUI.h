#pragma once
// The crane truck's control panel: the driving and crane control groups, the switch button and the road panel's parts.
#include "engine/object/GameObject.h"
#include "vehicles/control/TruckUi.h"

class CraneUI : public engine::Behaviour {
  ENGINE_TYPE(CraneUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> runControlRoot, craneControlRoot;
  engine::Ref<TwoStateButton> changeControlbutton;
  engine::Ref<TwoStateButton> twoFlashButton, leftFlashButton, rightFlashButton, wiperButton, carLightButton,
      audioButton;
  engine::Ref<engine::Text> audioMusicText;
  engine::Ref<engine::Button> trumpetButton;
  engine::Ref<TwoStateButton> engineButton;
  engine::Ref<engine::Behaviour> carRunDir;
  engine::Ref<engine::Transform> speedArrow, rpmArrow, waterArrow;
  engine::Ref<engine::Text> speedText, dirText;
  engine::Ref<engine::Button> cameraButton;
};
