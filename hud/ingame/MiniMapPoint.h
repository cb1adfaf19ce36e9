#pragma once
// A mini-map marker: its object is on the scene's mini map while the component is enabled.
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class MiniMapPoint : public engine::Behaviour {
  ENGINE_TYPE(MiniMapPoint, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Color uiColor = engine::Color::White();  // read when the mark is added

  struct Mark {
    engine::Ref<engine::GameObject> object;
    engine::Color color;
  };
  // The marks on the map, in the order they were added.
  static std::vector<Mark>& Marks();

  void OnEnable() override;
  void OnDisable() override { RemoveMapPoint(); }
  void RemoveMapPoint();
};
