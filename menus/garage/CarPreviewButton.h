#pragma once
// A vehicle thumbnail button of earlier garage screens: shows the vehicle's icon and lock, and makes it the garage's
// shown vehicle (without refreshing the page); a locked one shakes the unlock area.
#include <memory>

#include "core/data/CarData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Garage;

class CarPreviewButton : public engine::Behaviour {
  ENGINE_TYPE(CarPreviewButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> carView;
  engine::Ref<engine::GameObject> lockObj;
  std::shared_ptr<CarData> data;
  engine::Ref<engine::Button> clickButton;
  engine::Ref<Garage> garage;
  int number = 0;
  engine::Ref<engine::Image> choosedImage;

  void Start() override;
  void LoadIcon();
  void LoadData(const std::shared_ptr<CarData>& carData);
  void SetLock(bool setLock);
  void OnClick();
  void SetChoosed();
  void SetUnChoosed();
  void SetUnChoosed(const NotificationCenter::Notification&) { SetUnChoosed(); }
};
