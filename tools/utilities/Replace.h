#pragma once
// When created, puts a copy of a template where its object stands (same parent, same world pose) and removes
// its own object.
#include <memory>

#include "engine/object/Component.h"
#include "engine/scene/Template.h"

class Replace : public engine::Behaviour {
  ENGINE_TYPE(Replace, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::shared_ptr<engine::Template> replaceObj;
  void Awake() override;
};
