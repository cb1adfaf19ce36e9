#pragma once
// The road vehicle's control panel: a holder naming the panel's parts, no behaviour of its own.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/controls/TwoStateButton.h"

class TruckUi : public engine::Behaviour {
  ENGINE_TYPE(TruckUi, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<TwoStateButton> twoFlashButton, leftFlashButton, rightFlashButton, wiperButton, carLightButton,
      audioButton;
  engine::Ref<engine::Text> audioMusicText;
  engine::Ref<engine::Button> trumpetButton;
  engine::Ref<TwoStateButton> engineButton;
  engine::Ref<engine::Behaviour> carRunDir;  // a direction-pad axis control; not used by the controller
  engine::Ref<engine::Transform> speedArrow, rpmArrow, waterArrow;
  engine::Ref<engine::Text> speedText, dirText;
  engine::Ref<engine::Button> cameraButton;

  // Registers the shared fields on a holder type (the crane panel repeats them).
  template <class C>
  static void ReflectPanel(engine::TypeInfo& t) {
    t.Field("twoFlashButton", &C::twoFlashButton);
    t.Field("leftFlashButton", &C::leftFlashButton);
    t.Field("rightFlashButton", &C::rightFlashButton);
    t.Field("wiperButton", &C::wiperButton);
    t.Field("carLightButton", &C::carLightButton);
    t.Field("audioButton", &C::audioButton);
    t.Field("audioMusicText", &C::audioMusicText);
    t.Field("trumpetButton", &C::trumpetButton);
    t.Field("engineButton", &C::engineButton);
    t.Field("carRunDir", &C::carRunDir);
    t.Field("speedArrow", &C::speedArrow);
    t.Field("rpmArrow", &C::rpmArrow);
    t.Field("waterArrow", &C::waterArrow);
    t.Field("speedText", &C::speedText);
    t.Field("dirText", &C::dirText);
    t.Field("cameraButton", &C::cameraButton);
  }
};
