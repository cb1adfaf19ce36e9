#pragma once
// Gives a renderer (and its companions) one of a set of materials: a random one on the first frame, or the next
// one on request. Without materials nothing changes.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"

class RandomMaterial : public engine::Behaviour {
  ENGINE_TYPE(RandomMaterial, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  int id = 0;
  std::vector<std::shared_ptr<engine::Material>> colorfulMaterial;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::vector<engine::Ref<engine::Renderer>> additionRenderer;

  void Start() override { RandomColor(); }
  void RandomColor();
  void NextColorMaterial();
  void SetMaterial() { SetMaterial(id); }
  void SetMaterial(int index);
};
