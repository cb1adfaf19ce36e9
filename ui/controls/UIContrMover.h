#pragma once
// Places an image between a lower and an upper marker by a fraction.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UIContrMover : public engine::Behaviour {
  ENGINE_TYPE(UIContrMover, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::RectTransform> downPoint;
  engine::Ref<engine::RectTransform> upPoint;
  engine::Ref<engine::Image> moverImage;
  float pecent = 0.01f;
  bool canUse = true;
  float dtime = 0.1f;

  void FreshPosition() { FreshPositionWithValue(pecent); }
  void FreshPositionWithValue(float _pecent);
  // Refreshes every dtime seconds of game time; started only by its name.
  engine::Routine DOUpdate();
};
