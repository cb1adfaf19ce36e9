#pragma once
// A delivery area of one colour; for now it keeps its delivered boxes as scenery when a career wave ends.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "missions/forklift/ForkliftBox.h"

namespace engine {
class Transform;
}

class ForkliftBoxArea : public engine::Behaviour {
  ENGINE_TYPE(ForkliftBoxArea, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  int id = 0;
  std::vector<engine::Ref<ForkliftBox>> boxes;

  // The delivered boxes move under `parent`, untagged and inert, so they outlive the wave's layout.
  void SetForkliftBoxOnlyOnView(engine::Transform* parent);
};
