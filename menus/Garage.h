#pragma once
// The garage scene's controller, as far as the vehicles' looks need it: the current mode's car records.
#include <memory>
#include <string>
#include <vector>

#include "core/data/CarData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Garage : public engine::Behaviour {
  ENGINE_TYPE(Garage, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  // The controller while the garage scene is loaded.
  static inline engine::Ref<Garage> garage;
  std::vector<std::shared_ptr<CarData>> carDatas;  // the current mode's cars

  std::shared_ptr<CarData> GetCarData(const std::string& id) const;

  void Awake() override;
  void OnDestroy() override;
};
