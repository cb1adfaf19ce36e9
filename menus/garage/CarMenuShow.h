#pragma once
// A vehicle menu entry with select and lock marks; choosing one unselects the others.
#include <string>

#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class CarMenuShow : public engine::Behaviour {
  ENGINE_TYPE(CarMenuShow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> selectImg, carImg, unlockImg;

  void Start() override;
  void setSelect();
  void setUnselect();
  void setUnselect(const NotificationCenter::Notification&) { setUnselect(); }
  void setLock();
  void setUnLock();
  void car(const std::string& name);
  void click();
};
