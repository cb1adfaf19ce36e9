#pragma once
// A coloured cargo box of the forklift levels: takes its colour (and goods model) at start, rights itself after
// lying tipped over for a while, faces the player's vehicle when it lands, and gives its goods their normal look
// the first time the forks take it.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class ForkliftBox : public engine::Behaviour {
  ENGINE_TYPE(ForkliftBox, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr int kGroundLayer = 10;

  engine::Ref<engine::Transform> specialCom;
  engine::Ref<engine::Rigidbody> _rigid;
  std::vector<std::shared_ptr<engine::Material>> colorfulMaterial;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  int id = 0;
  int goodId = 0;
  bool isOnForklift = false;
  bool useRendomID = true;
  bool useRandomGoods = false;
  std::vector<engine::Ref<engine::GameObject>> goods;
  engine::Ref<engine::GameObject> boxAddTimeGroundTrigger;
  std::shared_ptr<engine::Material> normalBoxMaterial;
  std::shared_ptr<engine::Material> normalItemsMaterial;
  bool firstChangeMaterial = false;
  engine::Ref<engine::GameObject> nowGood;
  bool isonBox = false;
  float minErrorAngle = 80;
  float minErrorDuration = 2;
  float nowErrorDuration = 0;

  engine::Rigidbody* Rigid();
  void RandomColor();
  void RandomGoods();
  void SetCenterOfMass();
  bool InErrorEulerAngles() const;
  void resetItem();
  void forkliftGetBox();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
