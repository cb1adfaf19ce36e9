#pragma once
// A run-wide holder of a mode name, kept across scene loads.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class ModeInformation : public engine::Behaviour {
  ENGINE_TYPE(ModeInformation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static inline engine::Ref<ModeInformation> sington;
  std::string NowMode = "NowMode";
  static ModeInformation* GetSington();
};
