#pragma once
// The looks and tuning of a vehicle the player owns: the paint and wheels chosen in the garage, and the steering
// lock and top speed from the vehicle's record and upgrade level. It also holds the body hitched to a truck.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/CarData.h"
#include "core/data/ItemData.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

class PartyBus : public engine::Behaviour {
  ENGINE_TYPE(PartyBus, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::CarPhysicsController> carControl;
  std::string CarName = "car1";
  bool donotChange = false;
  engine::Ref<engine::GameObject> nowConnetBody;
  bool changeCarTexture = false;
  std::shared_ptr<engine::Material> body;
  std::shared_ptr<engine::Texture> bodyTexture;
  bool changeWheelModel = false;
  std::shared_ptr<engine::Material> wheel;
  std::shared_ptr<engine::Texture> wheelTexture;
  std::vector<engine::Ref<engine::Transform>> wheelTransforms;
  std::shared_ptr<CarData> _cardata;

  // While the garage is loaded it answers the records of the current mode's cars (it sets and clears this).
  static inline std::function<std::shared_ptr<CarData>(const std::string& id)> garageCarData;

  std::shared_ptr<CarData> cardata();
  void FreashPartyBusSurface();
  void FreashPartyBusSurface_Temp_Color();
  void FreashPartyBusSurface_Temp_Wheel();
  void FreshPaint(const std::shared_ptr<ItemData>& paintData);
  void FreshWheel(const std::shared_ptr<ItemData>& wheelData);

  void Awake() override;

 private:
  // Paint and wheel materials become this vehicle's own copies, so painting one car leaves the others alone.
  void OwnMaterials();
  std::shared_ptr<engine::Texture> LoadTexture(const std::string& resouce, const char* what);
};
