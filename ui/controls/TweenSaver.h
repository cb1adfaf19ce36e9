#pragma once
// Holds one authored reference to a legacy tween; nothing more.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/controls/UITween_OldVersion.h"

class TweenSaver : public engine::Behaviour {
  ENGINE_TYPE(TweenSaver, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("tween", &TweenSaver::tween); }
  engine::Ref<UITween_OldVersion> tween;
};
