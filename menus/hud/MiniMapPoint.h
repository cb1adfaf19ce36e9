#pragma once
// A mark on the mini map for its object while enabled. There is no mini map yet, so the mark is only kept here.
#include "engine/core/Color.h"
#include "engine/object/Component.h"

class MiniMapPoint : public engine::Behaviour {
  ENGINE_TYPE(MiniMapPoint, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("uiColor", &MiniMapPoint::uiColor); }
  engine::Color uiColor = engine::Color::White();
  void RemoveMapPoint() {}
};
