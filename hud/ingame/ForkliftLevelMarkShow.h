#pragma once
// The career's level badge: the show name and icon of the last completed career record.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class ForkliftLevelMarkShow : public engine::Behaviour {
  ENGINE_TYPE(ForkliftLevelMarkShow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("nameText", &ForkliftLevelMarkShow::nameText); }
  engine::Ref<engine::Text> nameText;
  void FreshInfo();
};
