#pragma once
// A holder of view names; nothing reads it.
#include <string>
#include <vector>

#include "engine/object/Component.h"

class CameraSpcData : public engine::Behaviour {
  ENGINE_TYPE(CameraSpcData, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("list", &CameraSpcData::list); }
  std::vector<std::string> list;
};
