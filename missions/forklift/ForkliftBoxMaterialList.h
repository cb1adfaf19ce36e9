#pragma once
// The scene's pairs of goods materials, normal and highlighted, so a renderer can be switched between the two.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class ForkliftBoxMaterialList : public engine::Behaviour {
  ENGINE_TYPE(ForkliftBoxMaterialList, engine::Behaviour)
 public:
  struct ColorMaterial {
    ENGINE_RECORD(ColorMaterial)
    static void Reflect(engine::TypeInfo& t) {
      t.Field("normalMaterial", &ColorMaterial::normalMaterial);
      t.Field("hightLightMaterial", &ColorMaterial::hightLightMaterial);
    }
    std::shared_ptr<engine::Material> normalMaterial;
    std::shared_ptr<engine::Material> hightLightMaterial;
  };
  static void Reflect(engine::TypeInfo& t) { t.Field("colors", &ForkliftBoxMaterialList::colors); }

  static inline engine::Ref<ForkliftBoxMaterialList> _instance;
  std::vector<ColorMaterial> colors;

  // The stored list, else the first in the scene (then stored).
  static ForkliftBoxMaterialList* Instance();
  const ColorMaterial* GetColorMaterial(const std::shared_ptr<engine::Material>& oldMaterial) const;
  // The highlighted or the normal member of the renderer's pair; nothing without a list, material or pair.
  static void ChangeState(engine::Renderer* renderer, bool highlighted);

  void Awake() override { _instance = engine::Ref<ForkliftBoxMaterialList>(this); }
};
