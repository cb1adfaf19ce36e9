#pragma once
// A drop zone for one cargo: the cargo set in becomes a child of `container`. A filled zone announces "ContainOK"
// up its hierarchy and, in the crane story line, asks for the next zone; there lifting the cargo out empties it.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "vehicles/control/CargoBox.h"

class DiscControl;

class ContainerArea : public engine::Behaviour {
  ENGINE_TYPE(ContainerArea, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> container;
  std::shared_ptr<engine::Template> goodsPrefab;
  bool autoAdd = true;
  bool isEmpty = true;
  engine::Ref<DiscControl> targetDisc;
  engine::Ref<CargoBox> currentCargoBox;
  engine::Ref<engine::GameObject> view;
  bool sendMassage = true;
  bool usePreAdjust = false;
  engine::Ref<engine::Transform> adjustTrigger;
  bool isCraneMode = false;

  void SetFull(CargoBox* target);
  void Reset();
  void ReplaceGoods();
  void DoPreAdjust();

  void Start() override;
};
