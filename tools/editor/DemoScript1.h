#pragma once
// Shows the component lookups by type name on its own object: the first match and the whole list.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class DemoScript1 : public engine::Behaviour {
  ENGINE_TYPE(DemoScript1, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool includeInactive = false;
  std::string targetTypeName;
  std::vector<engine::Ref<engine::Component>> list;
  engine::Ref<engine::Component> current;

  void Start() override { GetComponentList(); }
  void GetComponentList();
};
