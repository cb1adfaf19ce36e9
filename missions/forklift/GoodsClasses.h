#pragma once
// Marks a goods model inside a box: its kind and the parts that take the normal material.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class GoodsClasses : public engine::Behaviour {
  ENGINE_TYPE(GoodsClasses, engine::Behaviour)
 public:
  enum class items { box = 0, item = 1 };
  ENGINE_NESTED_ENUM(items, box, item)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("item", &GoodsClasses::item);
    t.Field("objs", &GoodsClasses::objs);
  }

  items item = items::box;
  std::vector<engine::Ref<engine::GameObject>> objs;
};
